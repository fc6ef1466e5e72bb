/*
 * Tests ObjectList as an owning, ordered container: where insertions land, how iteration agrees
 * with indexing, when elements are destroyed and what a bad index does. The elements are Tracked
 * objects that write their id to a log on destruction, so a test can tell an element that was
 * destroyed from one that was merely moved out. Order is mostly checked through idsByIndex, which
 * relies on count and at alone, and iteration is then compared with it.
 */
#include "model/ObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Records its own destruction in a log the test owns.
class Tracked final : public Object {
  public:
    // Keeps a reference to the log, so the log must outlive the object.
    Tracked(int id, std::vector<int>& destroyed) : m_id(id), m_destroyed(destroyed) {}
    ~Tracked() override { m_destroyed.push_back(m_id); }

    // The class has no code of its own and borrows Staff's; the tests here do not check it.
    [[nodiscard]] ClassCode isA() const override { return ClassCode::Staff; }
    [[nodiscard]] std::string_view nameOf() const override { return "Tracked"; }
    // Writes the id as a single byte, which lets a test read the list order straight from the
    // output.
    void printOn(ByteBuffer& out) const override { out.putByte(static_cast<std::uint8_t>(m_id)); }
    [[nodiscard]] int id() const { return m_id; }

  private:
    int m_id;
    std::vector<int>& m_destroyed;
};

/// The ids in the order the list's own iteration gives them.
std::vector<int> idsOf(const ObjectList<Tracked>& list) {
    std::vector<int> result;
    for (const Tracked& element : list)
        result.push_back(element.id());
    return result;
}

/// The ids in index order, to hold the iteration to.
std::vector<int> idsByIndex(const ObjectList<Tracked>& list) {
    std::vector<int> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.at(i).id());
    return result;
}

// A list holding ids 0, 1 and 2. The log is declared before the list because members are destroyed
// in reverse order: the elements still write to the log while the list goes away.
struct ListOfThree {
    std::vector<int> destroyed;
    ObjectList<Tracked> list;

    ListOfThree() {
        for (int id = 0; id < 3; ++id)
            list.append(std::make_unique<Tracked>(id, destroyed));
    }

    [[nodiscard]] std::vector<int> ids() const { return idsByIndex(list); }
};

// The standard algorithms take the list as a range.
static_assert(std::forward_iterator<ObjectList<Tracked>::iterator>);
// Checked at compile time, for both kinds of iterator, so a missing operation or member type stops
// the build rather than failing a test.
static_assert(std::forward_iterator<ObjectList<Tracked>::const_iterator>);

} // namespace

// From 0 1 2, inserting 7 at 3 gives 0 1 2 7, then 8 at 0 gives 8 0 1 2 7, and 9 at 2 pushes 1 and
// what follows it back, giving 8 0 9 1 2 7.
TEST(ObjectListTest, InsertAtCountAppendsAndInsertAtZeroPrepends) {
    ListOfThree three;
    three.list.insertAt(std::make_unique<Tracked>(7, three.destroyed), 3);
    three.list.insertAt(std::make_unique<Tracked>(8, three.destroyed), 0);
    three.list.insertAt(std::make_unique<Tracked>(9, three.destroyed), 2);
    EXPECT_EQ(three.ids(), (std::vector<int>{8, 0, 9, 1, 2, 7}));
}

TEST(ObjectListTest, AppendPutsTheObjectLastAndReturnsIt) {
    struct Row {
        const char* name;
        int before;
        std::vector<int> ids;
    };
    const Row rows[] = {
        {"to an empty list", 0, {9}},
        {"after one element", 1, {0, 9}},
        {"after three", 3, {0, 1, 2, 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<int> destroyed;
        ObjectList<Tracked> list;
        for (int id = 0; id < row.before; ++id)
            list.append(std::make_unique<Tracked>(id, destroyed));
        Tracked& appended = list.append(std::make_unique<Tracked>(9, destroyed));
        // Compares addresses, so a reference to a copy or to another element would fail.
        EXPECT_EQ(&appended, &list.at(list.count() - 1));
        EXPECT_EQ(idsByIndex(list), row.ids);
        // Read while the list is alive: appending must not have destroyed an element, even if the
        // list had to grow.
        EXPECT_TRUE(destroyed.empty());
    }
}

TEST(ObjectListTest, IterationVisitsEveryElementInIndexOrder) {
    // Size 0 covers the empty list, where begin and end must be equal.
    for (const int size : {0, 1, 3}) {
        SCOPED_TRACE(size);
        std::vector<int> destroyed;
        ObjectList<Tracked> list;
        for (int id = 0; id < size; ++id)
            list.append(std::make_unique<Tracked>(id, destroyed));
        EXPECT_EQ(idsOf(list), idsByIndex(list));
        EXPECT_EQ(std::distance(list.begin(), list.end()), size);
        EXPECT_EQ(list.begin() == list.end(), size == 0);
    }
}

// Checks addresses as well as ids, and uses the iterator with a standard algorithm, through the
// arrow operator and through std::next.
TEST(ObjectListTest, IterationHandsOutTheElementsThemselves) {
    ListOfThree three;
    int index = 0;
    for (Tracked& element : three.list)
        EXPECT_EQ(&element, &three.list.at(index++));
    const auto found =
        std::ranges::find_if(three.list, [](const Tracked& element) { return element.id() == 1; });
    ASSERT_NE(found, three.list.end());
    EXPECT_EQ(&*found, &three.list.at(1));
    EXPECT_EQ(found->id(), 1);
    // The element found is at index 1, so one step on must equal two steps from the start.
    EXPECT_EQ(std::next(found), std::next(three.list.begin(), 2));
}

TEST(ObjectListTest, RemoveAtDestroysTheElement) {
    ListOfThree three;
    three.list.removeAt(1);
    EXPECT_EQ(three.ids(), (std::vector<int>{0, 2}));
    // The log holds just the removed id at this point; 0 and 2 follow when the fixture ends.
    EXPECT_EQ(three.destroyed, std::vector<int>{1});
}

TEST(ObjectListTest, DetachAtHandsTheElementOverIntactForInsertingElsewhere) {
    ListOfThree three;
    std::unique_ptr<Tracked> detached = three.list.detachAt(0);
    EXPECT_TRUE(three.destroyed.empty());
    EXPECT_EQ(detached->id(), 0);
    // Detaching left two elements, so index 2 is now the count and puts element 0 at the end.
    three.list.insertAt(std::move(detached), 2);
    EXPECT_EQ(three.ids(), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(three.destroyed.empty());
}

TEST(ObjectListTest, DestroyingTheListDestroysElementsFromTheLast) {
    std::vector<int> destroyed;
    {
        // The inner scope ends the list's life before the log is read. The order must be last to
        // first, so 2 1 0.
        ObjectList<Tracked> list;
        for (int id = 0; id < 3; ++id)
            list.append(std::make_unique<Tracked>(id, destroyed));
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1, 0}));
}

TEST(ObjectListTest, PrintOnWritesTheElementsInListOrder) {
    ListOfThree three;
    ByteBuffer out;
    three.list.printOn(out);
    EXPECT_EQ(std::vector<std::uint8_t>(out.bytes().begin(), out.bytes().end()),
              (std::vector<std::uint8_t>{0, 1, 2}));
}

// Runs bad accesses against a list of three, where 3 is the first invalid index for at, removeAt
// and detachAt, but a valid one for insertAt, whose first invalid index is 4.
TEST(ObjectListDeathTest, AnIndexPastTheEndEndsTheProgramWithStatus255) {
    struct Row {
        std::string name;
        std::function<void(ObjectList<Tracked>&, std::vector<int>&)> access;
    };
    const std::vector<Row> rows{
        {"at count", [](auto& list, auto&) { (void)list.at(3); }},
        {"at negative", [](auto& list, auto&) { (void)list.at(-1); }},
        {"insertAt count + 1",
         [](auto& list, auto& log) { list.insertAt(std::make_unique<Tracked>(9, log), 4); }},
        {"removeAt count", [](auto& list, auto&) { list.removeAt(3); }},
        {"detachAt count", [](auto& list, auto&) { (void)list.detachAt(3); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The statement runs in a child process, which must exit with status 255. The list is
        // built inside it, so the rows do not affect each other, and the empty pattern accepts
        // whatever is written to standard error.
        EXPECT_EXIT(
            {
                ListOfThree three;
                row.access(three.list, three.destroyed);
            },
            testing::ExitedWithCode(255), "");
    }
}

// The counterpart to the death test. Detaching index 2 leaves 0 and 1, so index 1 is then the last
// valid one and removing it leaves 0.
TEST(ObjectListTest, TheLastValidIndexDoesNotEndTheProgram) {
    ListOfThree three;
    EXPECT_EQ(three.list.at(2).id(), 2);
    EXPECT_EQ(three.list.detachAt(2)->id(), 2);
    three.list.removeAt(1);
    EXPECT_EQ(three.ids(), std::vector<int>{0});
}
