#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <utility>

// How a C++ class and its template meet. All four go in a public section of a Q_OBJECT class.

/// A value that the code sets (`title = "Hi"`) and the template shows (`text: root.title`), or a
/// setting that the template gives. An initial value may follow the name.
#define STATE(Type, name, ...)                                                              \
    Q_PROPERTY(Type name READ name##Value WRITE name##Assign NOTIFY name##Changed)          \
    Q_SIGNAL void name##Changed();                                                          \
    Type name##Value() const { return name; }                                               \
    void name##Assign(const Type& assigned) { name = assigned; }                            \
    ::orvane::State<Type> name{this, &std::remove_pointer_t<decltype(this)>::name##Changed, \
                               Type(__VA_ARGS__)};

/// An object of the template that the code works with. A template that leaves it out fails to load.
#define FIELD(Type, name)                       \
    Q_PROPERTY(Type* name MEMBER name REQUIRED) \
    Type* name = nullptr;

/// A FIELD that a template may leave null.
#define OPTIONAL_FIELD(Type, name)     \
    Q_PROPERTY(Type* name MEMBER name) \
    Type* name = nullptr;

/// An ordered list of objects of the template.
#define FIELD_LIST(Type, name)                                    \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List)       \
    QQmlListProperty<Type> name##List() { return {this, &name}; } \
    QList<Type*> name;

namespace orvane {

/// The member behind STATE: reads like its value and tells the template when it is assigned.
template <class T>
class State {
public:
    template <class Owner>
    State(Owner* owner, void (Owner::*changed)(), T initial)
        : owner_(owner),
          changed_(static_cast<void (QObject::*)()>(changed)),
          value_(std::move(initial)) {}
    State(const State&) = delete;

    State& operator=(const T& value) {
        if (value_ == value) return *this;
        value_ = value;
        (owner_->*changed_)();
        return *this;
    }
    State& operator=(const State& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    QObject* owner_;
    void (QObject::*changed_)();
    T value_;
};

}  // namespace orvane
