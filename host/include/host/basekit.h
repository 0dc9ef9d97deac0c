// Stand-in for the host's base services: environment, logs, the development
// stage switch, and the reference-counted object references with their
// interface casts, among them the font mapping table of a drawing set.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// ---- Environment and logs --------------------------------------------------

// The value of an environment variable, or null when it is not defined.
const char* KorGetEnv(const char* name);

// Non-zero while the host runs in its development stage.
int KorDevelopmentStage();

// The host's fatal-error routine: records the message with its source name
// and line, and returns.
void KorFatalError(const char* message, const char* source, int line);

// The host's error log and abend log.
void KorSysLogError(const char* message);
void KorSysLogAbend(const char* message);

// Result of a class-based call that met a violated precondition.
inline constexpr std::int32_t KorE_UNEXPECTED = static_cast<std::int32_t>(0x8000FFFFu);

// ---- Object references ------------------------------------------------------

// Base of every host object reached through references: counted, and asked
// for its other interfaces by cast.
class KorIUnknown {
 public:
  KorIUnknown() = default;
  KorIUnknown(const KorIUnknown&) = delete;
  KorIUnknown& operator=(const KorIUnknown&) = delete;
  virtual ~KorIUnknown();

  void AddRef() { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 private:
  std::atomic<int> refs_{0};
};

// A counted reference to an interface T. Made from a reference of another
// interface it casts: null when the object does not offer T.
template <class T>
class KorVar {
 public:
  constexpr KorVar() noexcept = default;
  constexpr KorVar(std::nullptr_t) noexcept {}
  explicit KorVar(T* object) noexcept : p_(object) {
    if (p_) p_->AddRef();
  }
  KorVar(const KorVar& other) noexcept : KorVar(other.p_) {}
  KorVar(KorVar&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class U>
  explicit KorVar(const KorVar<U>& other) noexcept : KorVar(dynamic_cast<T*>(other.get())) {}
  ~KorVar() {
    if (p_) p_->Release();
  }
  KorVar& operator=(KorVar other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  bool operator==(const KorVar& other) const noexcept { return p_ == other.p_; }

 private:
  T* p_ = nullptr;
};

using KorIUnknown_var = KorVar<KorIUnknown>;

// The font mapping table of a drawing set: for a legacy font name, the font
// name it maps to (absent when the table does not know it), its index in
// the table (-1 when absent) and the mapped name at an index.
class KorIDrwMappingTable : public virtual KorIUnknown {
 public:
  virtual bool GetFontName(std::string_view legacyName, std::string& fontName) const = 0;
  virtual int GetIndex(std::string_view legacyName) const = 0;
  virtual std::string GetMappedName(int index) const = 0;
};

using KorIDrwMappingTable_var = KorVar<KorIDrwMappingTable>;

namespace basekit {

// A mapping table built from (legacy name, font name) pairs.
class MappingTable : public KorIDrwMappingTable {
 public:
  explicit MappingTable(std::vector<std::pair<std::string, std::string>> entries)
      : entries_(std::move(entries)) {
    ++liveCount();
  }
  ~MappingTable() override { --liveCount(); }
  bool GetFontName(std::string_view legacyName, std::string& fontName) const override;
  int GetIndex(std::string_view legacyName) const override;
  std::string GetMappedName(int index) const override;

 private:
  friend int liveMappingTables();
  static std::atomic<int>& liveCount();
  std::vector<std::pair<std::string, std::string>> entries_;
};

// Number of mapping tables alive (made and not yet given back).
int liveMappingTables();

// ---- Test interface ----
// Every call of KorGetEnv so far, by name.
int envReads(std::string_view name);
// Sets the development stage answered by KorDevelopmentStage (0 at load).
void setDevelopmentStage(int stage);
// The messages sent to the error and abend logs so far.
const std::vector<std::string>& errorLog();
const std::vector<std::string>& abendLog();

}  // namespace basekit
