#include "platform/windows/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace windows {
namespace {

// Nobody else can open the file, and so nobody else can hold its lock.
bool is_private_file(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

int open_lock_file(std::string_view program) {
    for (const char* variable : {"XDG_RUNTIME_DIR", "HOME"}) {
        const char* directory = std::getenv(variable);
        if (directory == nullptr || directory[0] != '/') {
            continue;
        }
        const std::string path = std::string{directory} + "/." + std::string{program} + ".lock";
        const int descriptor =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            if (is_private_file(descriptor)) {
                return descriptor;
            }
            ::close(descriptor);
        }
    }
    return -1;
}

}  // namespace

instance_lock::instance_lock(std::string_view program) : descriptor_{open_lock_file(program)} {
    held_by_another_ =
        descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// The file stays: deleting it would let two processes lock two different files of the same name.
instance_lock::~instance_lock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace windows
