// Creation of objects by their full dotted class name ("Game.Cards.Skill.CS_Attack"),
// as the authored assets name the classes they stand for. Each class records its
// base class so that "does this name derive from CS_Attack" can be asked of a
// name alone. Filled explicitly at start-up by each subsystem's registration.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class ClassRegistry {
 public:
  // Registers T under fullName, creatable as Root; baseName is the full name of
  // T's registered base class ("" for none).
  template <class T, class Root>
  static void Register(const std::string& fullName, const std::string& baseName = "") {
    Entry entry;
    entry.root = std::type_index(typeid(Root));
    entry.base = baseName;
    entry.create = []() -> void* { return static_cast<Root*>(new T()); };
    Entries()[fullName] = std::move(entry);
  }

  // A new object of the named class, or none when the name is unknown or the
  // class is not creatable as Root.
  template <class Root>
  static std::unique_ptr<Root> Create(const std::string& fullName) {
    auto it = Entries().find(fullName);
    if (it == Entries().end() || !it->second.create || it->second.root != std::type_index(typeid(Root)))
      return nullptr;
    return std::unique_ptr<Root>(static_cast<Root*>(it->second.create()));
  }

  static bool Exists(const std::string& fullName);
  // The name itself, then its base, its base's base, ... as registered.
  static std::vector<std::string> BaseChain(const std::string& fullName);
  // True when the class or one of its bases is `baseName`, given either as a
  // full dotted name or as the bare class name.
  static bool DerivesFrom(const std::string& fullName, const std::string& baseName);
  // Every registered full name that starts with the prefix, sorted.
  static std::vector<std::string> NamesWithPrefix(const std::string& prefix);
  static void Clear();

 private:
  struct Entry {
    std::type_index root = std::type_index(typeid(void));
    std::string base;
    std::function<void*()> create;
  };
  static std::unordered_map<std::string, Entry>& Entries();
};

}  // namespace engine
