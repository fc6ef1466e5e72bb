#pragma once

#include "model/ByteBuffer.h"
#include "model/FatalExit.h"
#include "model/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

/// An ordered list that owns its elements and reaches them by position in constant time.
///
/// The elements are held through their root `Object`, so a list of a class that is only
/// forward-declared here (the symbols, which live in a library above the model) can still be
/// emptied, destroyed and written by the model. `at`, `detachAt` and the iterators hand the
/// elements back as `T`, and need `T` complete where they are used.
///
/// An index past the end (or a negative one) is a programming error that ends the program
/// with exit status 255.
template <class T> class ObjectList {
    /// Walks the owning pointers and hands out the elements they point to, as `Element&`.
    template <class Element, class Position> class Iterator {
      public:
        using value_type = std::remove_const_t<Element>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Position position) : m_position(position) {}

        Element& operator*() const { return static_cast<Element&>(**m_position); }
        Element* operator->() const { return &**this; }
        Iterator& operator++() {
            ++m_position;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_position;
            return before;
        }
        bool operator==(const Iterator&) const = default;

      private:
        Position m_position{};
    };

    using Items = std::vector<std::unique_ptr<Object>>;

  public:
    using iterator = Iterator<T, typename Items::iterator>;
    using const_iterator = Iterator<const T, typename Items::const_iterator>;

    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList() { clear(); }

    [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] bool isEmpty() const { return m_items.empty(); }

    [[nodiscard]] T& at(int index) {
        checkIndex(index, count() - 1);
        return static_cast<T&>(*m_items[static_cast<std::size_t>(index)]);
    }
    [[nodiscard]] const T& at(int index) const {
        checkIndex(index, count() - 1);
        return static_cast<const T&>(*m_items[static_cast<std::size_t>(index)]);
    }

    [[nodiscard]] iterator begin() { return iterator(m_items.begin()); }
    [[nodiscard]] iterator end() { return iterator(m_items.end()); }
    [[nodiscard]] const_iterator begin() const { return const_iterator(m_items.begin()); }
    [[nodiscard]] const_iterator end() const { return const_iterator(m_items.end()); }

    /// Puts the object after the last element and returns it.
    T& append(std::unique_ptr<T> object) {
        T& appended = *object;
        m_items.push_back(std::move(object));
        return appended;
    }

    /// Inserts so that the object gets `index`; `index` == count() appends.
    void insertAt(std::unique_ptr<T> object, int index) {
        checkIndex(index, count());
        m_items.insert(m_items.begin() + index, std::move(object));
    }

    /// Unlinks the element at `index` and destroys it.
    void removeAt(int index) {
        checkIndex(index, count() - 1);
        m_items.erase(m_items.begin() + index);
    }

    /// Unlinks the element at `index` and hands it to the caller intact.
    [[nodiscard]] std::unique_ptr<T> detachAt(int index) {
        checkIndex(index, count() - 1);
        std::unique_ptr<Object> object = std::move(m_items[static_cast<std::size_t>(index)]);
        m_items.erase(m_items.begin() + index);
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    /// Destroys the elements from the last to the first.
    void clear() {
        while (!m_items.empty())
            m_items.pop_back();
    }

    /// Writes the records of the elements in list order.
    void printOn(ByteBuffer& out) const {
        for (const std::unique_ptr<Object>& item : m_items)
            item->printOn(out);
    }

  private:
    static void checkIndex(int index, int last) {
        constexpr int IndexPastTheEnd = 255;
        if (index < 0 || index > last)
            fatalExit(IndexPastTheEnd);
    }

    Items m_items;
};
