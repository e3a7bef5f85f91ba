// An event of an object with one bound handler; raising it runs the handler through the
// unhandled-exception guard.
#pragma once

#include <functional>

#include "platform/unhandled.h"

template <typename Signature>
class Event;

template <typename R, typename... Args>
class Event<R(Args...)> {
  public:
    using Handler = std::function<R(Args...)>;

    // Binding again replaces the handler.
    void Bind(Handler handler) { mHandler = std::move(handler); }

    // Runs the handler; an escaping exception is reported and the default result returned.
    R Raise(Args... args) const {
        if (!mHandler) return R();
        Handler handler = mHandler;  // the handler may rebind the event while it runs
        if constexpr (std::is_void_v<R>) {
            GuardedVoid([&] { handler(args...); });
        } else {
            return Guarded<R>([&] { return handler(args...); });
        }
    }

    // Runs the handler without the guard, for callers that catch what it throws themselves.
    R Call(Args... args) const {
        if (!mHandler) return R();
        Handler handler = mHandler;
        return handler(args...);
    }

  private:
    Handler mHandler;
};
