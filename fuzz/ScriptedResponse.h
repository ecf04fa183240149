// A finished web request that answers from a function, as the platform hands
// a response over: what the network-time targets give FillRequestResult.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/services/WebRequest.h"

class ScriptedResponse final : public WebRequest {
 public:
  using Headers = std::function<std::string(std::string_view name)>;
  ScriptedResponse(int code, std::string error, Headers headers)
      : code_(code), error_(std::move(error)), headers_(std::move(headers)) {}
  bool done() override { return true; }
  int responseCode() const override { return code_; }
  std::string header(std::string_view name) const override { return headers_(name); }
  std::string error() const override { return error_; }
  std::string body() const override { return {}; }

 private:
  int code_;
  std::string error_;
  Headers headers_;
};
