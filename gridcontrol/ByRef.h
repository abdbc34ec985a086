#pragma once

#include <QMetaType>
#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

namespace CelvixLib {

// An argument passed by reference the way automation passes it: a caller may hand a variable,
// which the member writes back into, or a plain value (a constant), which the member reads and
// nothing is written back. Left out, it holds the zero value of its type.
template <class T> class ByRef {
public:
    ByRef() = default;
    ByRef(T& target) : value_(target), target_(&target) {}
    ByRef(const T& value) : value_(value) {}
    template <class U>
    requires(std::is_convertible_v<U&&, T> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, ByRef>) ByRef(U&& value)
        : value_(static_cast<T>(std::forward<U>(value))) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    // Stores v and writes it back to the caller's variable when one was passed.
    void set(const T& v) {
        value_ = v;
        if (target_) {
            *target_ = v;
        }
    }
    bool isBound() const { return target_ != nullptr; }

private:
    T value_{};
    T* target_ = nullptr;
};

} // namespace CelvixLib

Q_DECLARE_METATYPE(CelvixLib::ByRef<qint16>)
Q_DECLARE_METATYPE(CelvixLib::ByRef<QString>)
