// Reading one path step.
#include "Entity/Path.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

namespace {

// Turns a row into a path step, scaling its whole-number delay to seconds by this divisor.
constexpr float TENTHS_PER_SECOND = 10.0f;

}  // namespace

Path::Path(const rapidjson::Value& object, const std::map<std::string, engine::Vec2>& dots) {
    const RecordReader read(object, ConfigDataCenter::PATH_FILE);
    setPathID(read.integer("PathID"));
    setIndexID(read.integer("Index"));
    setAction(read.integer("Action"));
    setDotName(read.text("Dot").value_or(""));
    // Looks up the name stored just above, so setDotName has to run first.
    auto dot = dots.find(dotName_);
    if (dot != dots.end()) {
        setPosition(dot->second);
    }
    setPositionZOrder(read.integer("Zorder"));
    setScaleX(read.integer("ScaleX"));
    // The cast comes before the division to keep the fraction: 15 becomes 1.5 seconds.
    setDelay(static_cast<float>(read.integer("Delay")) / TENTHS_PER_SECOND);
    setIsBack(read.integer("IsBack"));
}
