// JPEGErrors.h — libjpeg's fatal errors jump back to the caller instead of ending the process:
// the error manager carries the caller's jump point.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace sdk::jpeg {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// The error_exit of an ErrorManager: back to where the caller set its jump point.
inline void jumpBack(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

}  // namespace sdk::jpeg
