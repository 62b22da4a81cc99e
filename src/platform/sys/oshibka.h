/** @file oshibka.h The unhandled error: what every checked access throws into the exception hook. */
#pragma once

#include <QString>
#include <stdexcept>

namespace pult {

/** An error that no handler expects; the application's exception hook shows its text. */
class EPult : public std::runtime_error {
public:
    explicit EPult(const QString &tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    /** The message as the user sees it. */
    const QString &Tekst() const { return tekst_; }

private:
    QString tekst_;
};

/** Throws an unhandled error with this text. */
[[noreturn]] inline void Oshibka(const QString &tekst) { throw EPult(tekst); }

} // namespace pult
