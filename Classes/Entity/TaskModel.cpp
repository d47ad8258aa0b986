// Reads one day plan.
#include "Entity/TaskModel.h"

#include <string>
#include "Common/ConfigDataCenter.h"

#include "Common/VexoUtils.h"
#include "Entity/RecordReader.h"

TaskModel::TaskModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::DAILY_TASK_FILE);
    id_ = read.integer("ID");
    setName(read.text("Name").value_or(""));
    setIsControl(read.flag("IsControl"));
    setCustomCount(read.integer("CustomCount"));
    setIsShowExpress(read.flag("IsShowExpress"));

    // "ClothData" is a bracket list taken in pairs, as many as the day has customers; a
    // trailing odd piece is ignored.
    const std::vector<std::string> pieces = read.bracketTextPieces("ClothData");
    std::vector<ClothOrder> orders;
    if (pieces.size() >= 2) {
        for (size_t k = 0;
             static_cast<long long>(k) < getCustomCount() && 2 * k + 1 < pieces.size(); ++k) {
            orders.emplace_back(vexo::VexoUtils::toInt(pieces[2 * k]),
                                vexo::VexoUtils::toInt(pieces[2 * k + 1]));
        }
    }
    setClothData(orders);
}
