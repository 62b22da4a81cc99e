/** @file massiv.h Bounds-checked arrays and owning object lists: an index out of range throws, never reads past. */
#pragma once

#include "platform/sys/oshibka.h"

#include <memory>
#include <utility>
#include <vector>

namespace pult {

/** A growable array whose every access is checked; the name appears in the error text. */
template <class T>
class TMassiv {
public:
    explicit TMassiv(const char *imya = "массив") : imya_(imya) {}

    T &operator[](size_t i) { Prov(i); return v_[i]; }
    const T &operator[](size_t i) const { Prov(i); return v_[i]; }

    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    /** Sets the length; new elements are value-initialised (0 for numbers). */
    void resize(size_t n) { v_.resize(n); }
    /** Sets the length and fills every element with v. */
    void assign(size_t n, const T &v) { v_.assign(n, v); }
    void clear() { v_.clear(); }
    void push_back(T v) { v_.push_back(std::move(v)); }
    void erase(size_t i) { Prov(i); v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i)); }
    void insert(size_t i, T v) {
        if (i > v_.size()) Prov(i);
        v_.insert(v_.begin() + static_cast<std::ptrdiff_t>(i), std::move(v));
    }
    T *data() { return v_.data(); }
    const T *data() const { return v_.data(); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    const char *Imya() const { return imya_; }

private:
    void Prov(size_t i) const {
        if (i >= v_.size()) [[unlikely]] Vne_Granic(i);
    }
    /** The error of an index out of range, kept out of line so that the checked access stays small. */
    [[noreturn, gnu::noinline, gnu::cold]] void Vne_Granic(size_t i) const {
        Oshibka(QStringLiteral("Индекс %1 вне границ массива %2 (длина %3)")
                    .arg(i).arg(QString::fromUtf8(imya_)).arg(v_.size()));
    }

    const char *imya_;
    std::vector<T> v_;
};

/** An owning list of records; element 0 of a 1-based list is empty (null). */
template <class T>
class TSpisok {
public:
    explicit TSpisok(const char *imya = "список") : imya_(imya) {}
    virtual ~TSpisok() = default;

    /** The element at index, null for an empty element; an index outside the list throws. */
    T *GetItem(size_t i) const {
        if (i >= v_.size()) [[unlikely]] Vne_Granic(i);
        return v_[i].get();
    }
    /** The record at index; an empty element or an index outside the list throws. */
    T &Item(size_t i) const {
        T *p = GetItem(i);
        if (!p) Oshibka(QStringLiteral("Пустой элемент %1 списка %2").arg(i).arg(QString::fromUtf8(imya_)));
        return *p;
    }
    size_t Count() const { return v_.size(); }
    /** Appends a record (null for the empty element) and returns its index. */
    size_t Add(std::unique_ptr<T> p) { v_.push_back(std::move(p)); return v_.size() - 1; }
    /** Removes and destroys the record at index. */
    void Delete(size_t i) { GetItem(i); v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i)); }
    /** Takes the record at index out of the list without destroying it. */
    std::unique_ptr<T> Extract(size_t i) {
        GetItem(i);
        auto p = std::move(v_[i]);
        v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i));
        return p;
    }
    /** Index of a record, or -1. */
    long IndexOf(const T *p) const {
        for (size_t i = 0; i < v_.size(); ++i)
            if (v_[i].get() == p) return static_cast<long>(i);
        return -1;
    }
    void Clear() { v_.clear(); }
    /** Exchanges the records of two lists (a model loaded anew is swapped in whole). */
    void Obmen(TSpisok &drugoi) noexcept { v_.swap(drugoi.v_); }

private:
    /** The error of an index out of range, kept out of line so that the checked access stays small. */
    [[noreturn, gnu::noinline, gnu::cold]] void Vne_Granic(size_t i) const {
        Oshibka(QStringLiteral("Индекс списка %1 вне границ (%2)").arg(QString::fromUtf8(imya_)).arg(i));
    }

    const char *imya_;
    std::vector<std::unique_ptr<T>> v_;
};

} // namespace pult
