#include <filesystem>

#include "engine/scene/Stage.h"
#include "services/TimeService.h"
#include "support/GameFixture.h"
#include "timeserver/TimeServer.h"
#include "widgets/DiyHandler.h"
#include "widgets/ScreenKit.h"

namespace {

/// Notes the absence that each return from the background shows it.
class AbsenceWitness : public DiyHandler {
public:
    void handle_refresh_layer() override { seen.push_back(Config::getInstance()->iBackgroundTime); }

    std::vector<int> seen;
};

}  // namespace

class LifecycleTest : public GameFixture {
protected:
    AbsenceWitness& openWitness() {
        session();
        auto* witness = engine::make<AbsenceWitness>();
        engine::Stage::shared().replace(dimmedScene(witness));
        play("wait 0.1");
        return *witness;
    }
};

TEST_F(LifecycleTest, TheFirstStartMakesTheDirectoryAndASaveWhoseIdentifierLasts) {
    options.dataDirectory = data.path("new/tavo");
    options.width = 1024;
    session();
    EXPECT_EQ(config().fScale, static_cast<float>(1024.0 / 1152));
    EXPECT_EQ(std::filesystem::file_size(data.path("new/tavo/data.db")), 41U);
    EXPECT_TRUE(std::filesystem::exists(data.path("new/tavo/shop.txt")));
    EXPECT_EQ(config()._strPlayerUID, "1700000000_103964648_108404856");

    play("wait 5; restart");
    EXPECT_EQ(config()._strPlayerUID, "1700000000_103964648_108404856");
}

TEST_F(LifecycleTest, AnAbsenceCountsOnlyWhenTheServerMeasuredBothEnds) {
    const AbsenceWitness& witness = openWitness();
    play("away 100; away 30; network off; away 50");
    EXPECT_THAT(witness.seen, testing::ElementsAre(100, 30, 0));
}

TEST_F(LifecycleTest, TheSaveComesBeforeTheQueryAndABackwardClockMeasuresNothing) {
    const AbsenceWitness& witness = openWitness();
    std::filesystem::remove(data.path("data.db"));
    std::atomic<int> queries = 0;
    std::atomic<bool> savedFirst = false;
    TimeServer::Options backwards;
    backwards.clock = [&] {
        if (++queries == 1) savedFirst = std::filesystem::exists(data.path("data.db"));
        return 1700000000 - 60 * queries;
    };
    const TimeServer server(backwards);
    setTimeServer(server.url());

    play("away 100");
    EXPECT_TRUE(savedFirst);
    EXPECT_EQ(queries, 2);
    EXPECT_THAT(witness.seen, testing::ElementsAre(0));
}
