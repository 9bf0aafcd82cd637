#pragma once
#include "framework/services.h"

namespace framework {

// Puts other services in force for one scope and restores the ones that
// were in force before.
class scoped_services {
public:
    explicit scoped_services(services& s) : previous_(install_services(&s)) {}
    ~scoped_services() { install_services(previous_); }
    scoped_services(const scoped_services&) = delete;
    scoped_services& operator=(const scoped_services&) = delete;

private:
    services* previous_;
};

} // namespace framework
