#pragma once

#include <string>
#include <string_view>

namespace dicehaven {

// UTF-8 percent-encoding with a space as "%20", as a mail app reads the subject and body of a mailto link.
std::string MyEscapeURL(std::string_view url);

// The address of one of the built-in server's pages (an address that starts with '/'), told the player's language and
// backend id; any other address as it stands.
std::string OwnPageUrl(const std::string& address);

// The mailto link of "Write to us": the subject ends with the player's backend id when there is one.
std::string PreparedMail(std::string_view address, std::string_view backend_id);

}  // namespace dicehaven
