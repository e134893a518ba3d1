/*
 * Checks that a material's emission colour and its "_EmissionColor" parameter are one value, and
 * that copies stay apart. Each way of copying goes through the same writes, first by setter and
 * then by name.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Reads the parameter by name, not through emissionColor(), so the two routes can be compared.
Color Emission(const Material& material) { return material.colors().at("_EmissionColor"); }

TEST(Material, TheEmissionColourIsTheNamedParameterOfEveryCopyOnItsOwn) {
  const Color red = Colors::red, green = Colors::green, blue = Colors::blue;
  struct Row {
    const char* how;
    std::function<std::shared_ptr<Material>(const Material&)> copy;
  };
  const std::vector<Row> rows = {
      {"copied", [](const Material& m) { return std::make_shared<Material>(m); }},
      {"cloned", [](const Material& m) { return m.Clone(); }},
      {"assigned", [](const Material& m) {
         // Assignment lands on a material that already exists, unlike the other two rows, which
         // build a new one.
         auto other = Material::Create("Lit");
         *other = m;
         return other;
       }},
  };
  for (const Row& row : rows) {
    Material original;
    EXPECT_EQ(original.emissionColor(), Colors::black) << row.how;
    original.SetEmissionColor(red);
    EXPECT_EQ(Emission(original), red) << row.how;
    original.SetColor("_EmissionColor", green);
    EXPECT_EQ(original.emissionColor(), green) << row.how;

    auto copy = row.copy(original);
    EXPECT_EQ(copy->emissionColor(), green) << row.how;
    // Each writes its own parameter, never the other's.
    copy->SetEmissionColor(blue);
    EXPECT_EQ(Emission(*copy), blue) << row.how;
    EXPECT_EQ(Emission(original), green) << row.how;
    // Writing to the original after the copy has changed tests independence in the other direction
    // too.
    original.SetEmissionColor(red);
    EXPECT_EQ(copy->emissionColor(), blue) << row.how;
  }
}

}  // namespace
