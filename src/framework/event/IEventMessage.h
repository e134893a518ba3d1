// Marker base of every message type carried by the typed event centres. A class
// message is one object shared by all listeners of a raise (they see each
// other's changes); a value message is copied for each listener, as the dialogue
// triggers are.
#pragma once
#include <memory>
#include <type_traits>

namespace Quillmoor::Event {

struct IEventMessage {};

// Derive a message from this instead when every listener must get its own copy.
struct IValueEventMessage : IEventMessage {};

template <class T>
concept EventMessage = std::is_base_of_v<IEventMessage, T> && std::is_default_constructible_v<T>;

template <class T>
inline constexpr bool kIsValueMessage = std::is_base_of_v<IValueEventMessage, T>;

// What a listener receives: the shared object (or none for an empty raise), or its own copy.
template <class T>
using MessageArg = std::conditional_t<kIsValueMessage<T>, T, T*>;

}  // namespace Quillmoor::Event
