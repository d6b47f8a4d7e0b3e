// Our texts as Qt's.
#pragma once

#include <QString>
#include <string_view>

namespace windows {

inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace windows
