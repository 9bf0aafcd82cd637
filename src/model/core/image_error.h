#pragma once
#include <stdexcept>
#include <string>

namespace nes {

// Raised when a model reaches for bytes the image does not have.
class image_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace nes
