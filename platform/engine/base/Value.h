// The leaf objects that dictionaries and arrays hold: a text, a boolean and null. Numbers travel as texts
// and are read back with `intValue` or `doubleValue`, which give 0 for a text that is not a number.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/base/Ref.h"

namespace engine {

class String : public Object {
 public:
  static Ref<String> create(std::string text) { return engine::create<String>(std::move(text)); }
  bool init(std::string text) {
    text_ = std::move(text);
    return true;
  }

  const std::string& value() const { return text_; }
  void setValue(std::string text) { text_ = std::move(text); }
  /// The leading decimal integer (after blanks), or 0; out-of-range values saturate.
  int intValue() const;
  long long longValue() const;
  double doubleValue() const;
  /// "true", "yes" or a non-zero number.
  bool boolValue() const;

 private:
  std::string text_;
};

class Boolean : public Object {
 public:
  static Ref<Boolean> create(bool value) { return engine::create<Boolean>(value); }
  bool init(bool value) {
    value_ = value;
    return true;
  }
  bool value() const { return value_; }

 private:
  bool value_ = false;
};

/// Stands for a JSON null, so that a present-but-null key can be told from a missing one.
class Null : public Object {
 public:
  static Ref<Null> create() { return engine::create<Null>(); }
  bool init() { return true; }
};

}  // namespace engine
