/*
 * Runs the device program as a child process and talks to it in lines of JSON, one answer for each
 * command. Restarting builds the command line anew from the current options but keeps the data
 * folder.
 */
#include "tests/support/Device.h"

namespace orvane::test {

Device::Device(DeviceOptions options) : options(std::move(options)) { Restart(); }

Json Device::Try(const Json& command) {
    if (!process_) throw std::runtime_error("the device is not running");
    process_->WriteLine(command.dump());
    const auto answer = process_->ReadLine();
    if (!answer) throw std::runtime_error("the device crashed or hangs at " + command.dump());
    return Json::parse(*answer);
}

void Device::Quit() {
    Do({{"do", "quit"}});
    const int status = process_->Wait();
    // Dropped before the status is judged, so after an unclean end the device counts as stopped
    // and can be started again.
    process_.reset();
    if (status != 0) throw std::runtime_error("the device ended with " + std::to_string(status));
}

void Device::Restart() {
    if (process_) Quit();
    // The launcher comes first because it runs the rest of the line as its own command.
    std::vector<std::string> command = options.launcher;
    command.insert(command.end(), {ProgramPath("orvane-device"), "--data-dir", dataDir_.Path(),
                                   "--seed", std::to_string(options.seed), "--size", options.size});
    if (!options.server.empty()) command.insert(command.end(), {"--server", options.server});
    command.insert(command.end(), options.moreArguments.begin(), options.moreArguments.end());
    process_ = std::make_unique<Process>(command);
}

}  // namespace orvane::test
