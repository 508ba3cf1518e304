#pragma once

#include <string>

#include "server/Options.h"

namespace orvane::server {

/// Hands a message to the options' SMTP relay. Blocks; a failure is logged.
void RelayMail(const Options& options, const std::string& to, const std::string& message);

}  // namespace orvane::server
