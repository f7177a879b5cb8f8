// The owner of a font or a context, whose record only the drawing library sees.

#pragma once

#include <memory>

namespace ovn {

/// Like unique_ptr, but it can be passed wherever the plain handle is asked for.
template <class T, void (*Destroy)(T*)>
class Owned {
public:
    Owned() = default;
    explicit Owned(T* object) : object_(object) {}

    operator T*() const& { return object_.get(); }
    operator T*() && = delete;

    void reset() { object_.reset(); }

private:
    struct Deleter {
        void operator()(T* object) const { Destroy(object); }
    };

    std::unique_ptr<T, Deleter> object_;
};

} // namespace ovn
