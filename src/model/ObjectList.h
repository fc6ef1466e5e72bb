#pragma once

#include "model/ByteBuffer.h"
#include "model/FatalExit.h"
#include "model/Object.h"

#include <memory>
#include <vector>

/// An ordered list that owns its elements and reaches them by position in constant time.
///
/// The elements are held through their root `Object`, so a list of a class that is only
/// forward-declared here (the symbols, which live in a library above the model) can still be
/// emptied, destroyed and written by the model. `at` and `detachAt` hand the elements back as
/// `T`, and need `T` complete where they are called.
///
/// An index past the end (or a negative one) is a programming error that ends the program
/// with exit status 255.
template <class T> class ObjectList {
  public:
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

    /// Inserts so that the object gets `index`; `index` == count() appends.
    void insertAt(std::unique_ptr<T> object, int index) {
        checkIndex(index, count());
        // Appending is what the file reader does for every symbol.
        if (index == count())
            m_items.push_back(std::move(object));
        else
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

    std::vector<std::unique_ptr<Object>> m_items;
};
