// The input is the settings file.

#include "FuzzGame.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"

void fuzz(FuzzGame& game, std::string_view input) {
    game.restart([&] { engine::files::write(game.data.path("settings.xml"), input); });
    // "tasks" is listed twice to be picked for two inputs in five.
    game.playOn(input, {"hub", "tasks", "tasks", "shop", "dungeon"});
}

std::vector<std::string> seeds(FuzzGame&) {
    std::vector<std::string> inputs;
    // Includes a negative number and the largest int, to reach the ends of the arithmetic on
    // stored counters.
    for (const int value : {1, 19675, -1, 2147483647}) {
        std::string text = "<settings>";
        // The keys are written as they stand in the file, so the last one has its UTF-8 bytes
        // already percent-escaped.
        for (const char* key : {"RenWuTimes", "RenWuDengLuDays", "QianDaoRenWu", "ChongZhiRenWu",
                                "FenXiangQQRenWu", "DengJiRenWu", "DengJiRenWuNum", "FuBenRenWu",
                                "FuBenRenWuNum", "%E9%98%BF%E5%A1%94RefTimes"}) {
            text += engine::format("<entry key='%s' value='%d'/>", key, value);
        }
        inputs.push_back(text + "</settings>");
    }
    return inputs;
}
