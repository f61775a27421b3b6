#pragma once

#include "engine/core/frame.h"

#include <memory>

namespace Platform
{

/// The process's one `Service`, made at first use and ended when the engine shuts down. Main thread only.
template <class Service>
Service& InstanceOf()
{
    static std::unique_ptr<Service> instance;
    static const Engine::Subscription ending = Engine::Frame::OnShutdown().Subscribe([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<Service>();
    return *instance;
}

}
