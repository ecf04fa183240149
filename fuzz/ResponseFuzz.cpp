// A response's header lines as the network library hands them over, one line
// at a time, then read by the network-time check. Kept headers are the last
// response's lines with a name and a colon; names are found whatever their
// case; values carry no outer blanks and no line feed; the check succeeds
// exactly when the Date value it was given parses.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "ScriptedResponse.h"
#include "notifications/Noti_local.h"
#include "platform/services/WebRequest.h"

namespace {
std::string Cased(std::string_view s, bool upper) {
  std::string out(s);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

QH_FUZZ_TARGET(response) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string status;
  HttpHeaderList headers;
  size_t fieldsSinceStatus = 0;  // counted here from the raw lines, apart from the reader
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    const std::string_view line =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end + 1 - at);
    at += line.size();
    ReadHeaderLine(line, status, headers);
    size_t kept = line.size();  // without the line end
    while (kept > 0 && (line[kept - 1] == '\r' || line[kept - 1] == '\n')) --kept;
    const size_t colon = line.find(':');
    if (line.starts_with("HTTP/"))
      fieldsSinceStatus = 0;
    else if (colon != std::string_view::npos && colon > 0 && colon < kept)
      ++fieldsSinceStatus;
  }
  QH_FUZZ_CHECK(headers.size() == fieldsSinceStatus);
  QH_FUZZ_CHECK(status.find('\n') == std::string::npos && !status.ends_with('\r'));
  for (const auto& [name, value] : headers) {
    QH_FUZZ_CHECK(!name.empty() && name.find(':') == std::string::npos && name.find('\n') == std::string::npos);
    QH_FUZZ_CHECK(value.find('\n') == std::string::npos);
    QH_FUZZ_CHECK(value.empty() || (!Blank(value.front()) && !Blank(value.back())));
    const std::string found = FindHttpHeader(headers, name);
    QH_FUZZ_CHECK(FindHttpHeader(headers, Cased(name, true)) == found);
    QH_FUZZ_CHECK(FindHttpHeader(headers, Cased(name, false)) == found);
  }

  // The network-time check on that response.
  const std::string date = FindHttpHeader(headers, "Date");
  ScriptedResponse response(200, "", [&](std::string_view name) { return FindHttpHeader(headers, name); });
  Noti_local::ResetNetworkTime();
  Noti_local::OnlineTimeResult result;
  Noti_local::FillRequestResult(response, result);
  DateTime parsed;
  QH_FUZZ_CHECK(result.success == (!date.empty() && Noti_local::TryGetDate(date, parsed)));
  if (result.success) QH_FUZZ_CHECK(Noti_local::ddd == parsed);
  if (!result.success && !date.empty()) QH_FUZZ_CHECK(result.error.ends_with(date));
  return 0;
}
