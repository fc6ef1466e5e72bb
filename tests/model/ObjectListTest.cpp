#include "model/ObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Records its own destruction in a log the test owns.
class Tracked final : public Object {
  public:
    Tracked(int id, std::vector<int>& destroyed) : m_id(id), m_destroyed(destroyed) {}
    ~Tracked() override { m_destroyed.push_back(m_id); }

    [[nodiscard]] ClassCode isA() const override { return ClassCode::Staff; }
    [[nodiscard]] std::string_view nameOf() const override { return "Tracked"; }
    void printOn(ByteBuffer& out) const override { out.putByte(static_cast<std::uint8_t>(m_id)); }
    [[nodiscard]] int id() const { return m_id; }

  private:
    int m_id;
    std::vector<int>& m_destroyed;
};

struct ListOfThree {
    std::vector<int> destroyed;
    ObjectList<Tracked> list;

    ListOfThree() {
        for (int id = 0; id < 3; ++id)
            list.insertAt(std::make_unique<Tracked>(id, destroyed), list.count());
    }

    [[nodiscard]] std::vector<int> ids() const {
        std::vector<int> result;
        for (int i = 0; i < list.count(); ++i)
            result.push_back(list.at(i).id());
        return result;
    }
};

} // namespace

TEST(ObjectListTest, InsertAtCountAppendsAndInsertAtZeroPrepends) {
    ListOfThree three;
    three.list.insertAt(std::make_unique<Tracked>(7, three.destroyed), 3);
    three.list.insertAt(std::make_unique<Tracked>(8, three.destroyed), 0);
    three.list.insertAt(std::make_unique<Tracked>(9, three.destroyed), 2);
    EXPECT_EQ(three.ids(), (std::vector<int>{8, 0, 9, 1, 2, 7}));
}

TEST(ObjectListTest, RemoveAtDestroysTheElement) {
    ListOfThree three;
    three.list.removeAt(1);
    EXPECT_EQ(three.ids(), (std::vector<int>{0, 2}));
    EXPECT_EQ(three.destroyed, std::vector<int>{1});
}

TEST(ObjectListTest, DetachAtHandsTheElementOverIntactForInsertingElsewhere) {
    ListOfThree three;
    std::unique_ptr<Tracked> detached = three.list.detachAt(0);
    EXPECT_TRUE(three.destroyed.empty());
    EXPECT_EQ(detached->id(), 0);
    three.list.insertAt(std::move(detached), 2);
    EXPECT_EQ(three.ids(), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(three.destroyed.empty());
}

TEST(ObjectListTest, DestroyingTheListDestroysElementsFromTheLast) {
    std::vector<int> destroyed;
    {
        ObjectList<Tracked> list;
        for (int id = 0; id < 3; ++id)
            list.insertAt(std::make_unique<Tracked>(id, destroyed), id);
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
        EXPECT_EXIT(
            {
                ListOfThree three;
                row.access(three.list, three.destroyed);
            },
            testing::ExitedWithCode(255), "");
    }
}

TEST(ObjectListTest, TheLastValidIndexDoesNotEndTheProgram) {
    ListOfThree three;
    EXPECT_EQ(three.list.at(2).id(), 2);
    EXPECT_EQ(three.list.detachAt(2)->id(), 2);
    three.list.removeAt(1);
    EXPECT_EQ(three.ids(), std::vector<int>{0});
}
