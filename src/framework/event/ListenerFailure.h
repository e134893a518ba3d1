// A listener that fails must not take its raise down with it: the centres and
// the frame-stepped events catch what escapes a listener, log it under their own
// class name and go on with the next listener.
#pragma once
#include <exception>
#include <string_view>

namespace Quillmoor {

// Logs "[owner] A listener of <subject> failed: <reason>" ("A listener failed"
// when there is no subject) as an error.
void LogListenerFailure(std::string_view owner, std::string_view subject, std::exception_ptr error);

}  // namespace Quillmoor
