#include "platform/prefs/pref_store.h"

#include <map>
#include <variant>

namespace platform {

namespace {
// Placeholder until the SQLite store lands: keeps values in memory.
class MemoryStore : public PrefStore {
 public:
  int get_int(const std::string& k, int d) const override {
    auto it = values_.find(k);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d;
  }
  std::string get_string(const std::string& k, const std::string& d) const override {
    auto it = values_.find(k);
    return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : d;
  }
  void set_int(const std::string& k, int v) override { values_[k] = v; }
  void set_string(const std::string& k, const std::string& v) override { values_[k] = v; }
  bool has(const std::string& k) const override { return values_.contains(k); }
  void flush() override {}
  void delete_all() override { values_.clear(); }

 private:
  std::map<std::string, std::variant<int, std::string>> values_;
};
}  // namespace

std::unique_ptr<PrefStore> PrefStore::open(const std::string&, Log&) { return in_memory(); }
std::unique_ptr<PrefStore> PrefStore::in_memory() { return std::make_unique<MemoryStore>(); }

}  // namespace platform
