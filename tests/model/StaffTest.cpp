/*
 * Tests that a Staff starts out empty, owns its two lists of symbols and writes them in a fixed
 * order. Symbols report their destruction through a global pointer, which a DestructionLog aims at
 * its own vector while it lives. A test that creates symbols must therefore declare the log before
 * the staff, so that the staff is destroyed first.
 */
#include "model/Staff.h"

#include "model/ByteBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The model only forward-declares the symbol classes, so this binary, which does not link the
// symbols library, gives them minimal definitions that log their destruction and write one
// byte each.
namespace {
// Null unless a DestructionLog exists, and the symbol destructor uses it unchecked.
std::vector<std::string>* destroyedSymbols = nullptr;
}

class PointObject : public Object {
  public:
    explicit PointObject(std::string name) : m_name(std::move(name)) {}
    ~PointObject() override { destroyedSymbols->push_back(m_name); }
    [[nodiscard]] ClassCode isA() const override { return ClassCode::PointObject; }
    [[nodiscard]] std::string_view nameOf() const override { return "PointObject"; }
    void printOn(ByteBuffer& out) const override {
        // Writes the first letter of the name, so the name must not be empty; p1 and p2 both come
        // out as p.
        out.putByte(static_cast<std::uint8_t>(m_name[0]));
    }

  private:
    std::string m_name;
};

// Shares the constructor, the one-byte output and the logging destructor with PointObject; only
// the class code differs.
class ContinuousObject : public PointObject {
  public:
    using PointObject::PointObject;
    [[nodiscard]] ClassCode isA() const override { return ClassCode::ContinuousObject; }
};

namespace {

/// Points the destruction log at a vector for the test's lifetime.
class DestructionLog {
  public:
    DestructionLog() { destroyedSymbols = &m_names; }
    ~DestructionLog() { destroyedSymbols = nullptr; }
    [[nodiscard]] const std::vector<std::string>& names() const { return m_names; }

  private:
    std::vector<std::string> m_names;
};

// Puts two symbols in each list, enough to show the order within a list as well as between the
// lists.
void fill(Staff& staff) {
    staff.pointObjects().insertAt(std::make_unique<PointObject>("p1"), 0);
    staff.pointObjects().insertAt(std::make_unique<PointObject>("p2"), 1);
    staff.continuousObjects().insertAt(std::make_unique<ContinuousObject>("c1"), 0);
    staff.continuousObjects().insertAt(std::make_unique<ContinuousObject>("c2"), 1);
}

} // namespace

TEST(StaffTest, ANewStaffStartsAtLeft32WithNoSymbols) {
    const Staff staff(65, 496);
    EXPECT_EQ(staff.left(), 32);
    EXPECT_EQ(staff.top(), 65);
    EXPECT_EQ(staff.width(), 496);
    EXPECT_EQ(staff.pointObjects().count(), 0);
    EXPECT_EQ(staff.continuousObjects().count(), 0);
    EXPECT_EQ(staff.isA(), ClassCode::Staff);
    EXPECT_EQ(staff.nameOf(), "Staff");
}

TEST(StaffTest, DestroyingAStaffDestroysItsSymbolsOfBothKindsPointSymbolsFirst) {
    DestructionLog log;
    {
        // The inner scope destroys the staff while the log still exists.
        Staff staff(65, 496);
        fill(staff);
    }
    // The point list goes first, and each list is emptied from its last element.
    EXPECT_EQ(log.names(), (std::vector<std::string>{"p2", "p1", "c2", "c1"}));
}

TEST(StaffTest, PrintOnWritesTheStaffRecordThenPointThenContinuousSymbols) {
    DestructionLog log;
    Staff staff(-2, 496);
    staff.setLeft(32);
    fill(staff);
    ByteBuffer out;
    staff.printOn(out);
    // After the leading 2 come left 32, top -2 (0xFFFE) and width 496 (0x01F0), low byte first,
    // then one letter for each symbol.
    const std::vector<std::uint8_t> expected{2, 32, 0, 0xFE, 0xFF, 0xF0, 1, 'p', 'p', 'c', 'c'};
    EXPECT_EQ(std::vector<std::uint8_t>(out.bytes().begin(), out.bytes().end()), expected);
}
