#pragma once

#include <string>

// Why a serial device could not be opened, in words that tell the user what to do. The usual
// first trouble on Linux: the device belongs to a group (dialout) the user is not a member of.
namespace kabix {

// "cannot open PATH: REASON", and for a refused open (EACCES, EPERM) the group that owns the
// device and the command that adds the current user to it.
std::string DeviceOpenFailure(const std::string& path, int error);

// The name of the group owning the file, or its number when it has no name; empty when the
// file cannot be examined.
std::string OwningGroup(const std::string& path);

// The login name of the process's user, or its number when it has none.
std::string CurrentUserName();

} // namespace kabix
