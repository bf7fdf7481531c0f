/*
 * Carries named analytics events to an implementation of the abstract service, each with an
 * ordered list of parameters holding text or a double.
 */
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One named event parameter: text or a number.
struct AnalyticsParam {
  std::string name;
  std::variant<std::string, double> value;

  AnalyticsParam(std::string name_, std::string text) : name(std::move(name_)), value(std::move(text)) {}
  // Null becomes empty text; constructing a std::string from null would be undefined.
  AnalyticsParam(std::string name_, const char* text) : name(std::move(name_)), value(std::string(text ? text : "")) {}
  AnalyticsParam(std::string name_, double number) : name(std::move(name_)), value(number) {}
  // Exact match for int: without it a literal 0 would be ambiguous between the pointer and double
  // overloads. 3 is stored as 3.0.
  AnalyticsParam(std::string name_, int number) : name(std::move(name_)), value(static_cast<double>(number)) {}

  bool IsText() const { return std::holds_alternative<std::string>(value); }
  // Text "1" and number 1 differ, because the variant compares the held type first.
  bool operator==(const AnalyticsParam&) const = default;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Parameters keep their order.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
};

}  // namespace engine
