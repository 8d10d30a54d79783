#pragma once

#include <utility>

namespace engine {

/// Base of objects that live for as long as a `Ref` holds them. Engine thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

protected:
    /// The second phase of construction, in which virtual calls work. False abandons the object.
    virtual bool setUp() { return true; }

private:
    template <class T>
    friend class Ref;
    friend bool setUpAndPool(Counted* object);

    void hold() { ++holders_; }
    void letGo();

    int holders_ = 0;
};

/// A counted handle: keeps its object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
        if (object_) object_->hold();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->letGo();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

/// Runs a new object's set-up and hands it to the release pool, or destroys it on failure.
bool setUpAndPool(Counted* object);

/// Has the release pool hold an object.
void keepUntilFrameEnds(Counted* object);

/// Lets go of everything pooled since the last drain. The stage calls it at the end of a frame.
void drainReleasePool();

/// Constructs and sets up a `T`; null when the set-up fails. The release pool keeps the object
/// until the end of the frame, by when a parent or a `Ref` should hold it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return setUpAndPool(object) ? object : nullptr;
}

}  // namespace engine
