/*
 * Raises one float of a renderer's material and later puts the old value back, doing nothing
 * without a renderer or material.
 */
#include "framework/dressing/MapNodeObject.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void MapNodeObject::Start() {
  if (!m_Renderer) m_Renderer = gameObject()->GetComponent<engine::Renderer>();
}

void MapNodeObject::HighLight() {
  engine::Renderer* renderer = m_Renderer.Get();
  if (!renderer || !renderer->material()) return;
  // Read before the write: a bias of 0.25 goes to 1, then back to 0.25.
  originBias = renderer->material()->GetFloat(BiasProperty);
  renderer->material()->SetFloat(BiasProperty, 1.0f);
}

void MapNodeObject::DisableHighLight() {
  engine::Renderer* renderer = m_Renderer.Get();
  if (renderer && renderer->material()) renderer->material()->SetFloat(BiasProperty, originBias);
}
