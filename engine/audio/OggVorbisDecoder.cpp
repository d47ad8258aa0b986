// Decodes from a byte buffer with libvorbisfile's callback interface, so files come through
// the engine's own file access rather than stdio.
#include "engine/audio/OggVorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Turns Ogg Vorbis bytes held in memory into either a short description or a full set of 16-bit
// samples. Three callbacks let libvorbisfile read and seek in the byte span as if it were a file,
// and a stream object ties the open decoder state to that reader. Both public calls open their own
// stream and pass it through the same check, so probing and decoding accept the same files.
// Decoding then pulls blocks until the data ends or changes its channel count. The caller's bytes
// must outlive the call, since they are not copied.
constexpr const char* TAG = "audio";

// Borrows the bytes. The position never passes bytes.size(), which readMemory needs for its
// unsigned subtraction.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

size_t readMemory(void* destination, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) {
        return 0;
    }
    // Counts whole items only, as fread does: with 10 bytes left and a size of 4, two items are
    // copied and the position moves by 8.
    const size_t available = (reader->bytes.size() - reader->position) / size;
    const size_t taken = std::min(count, available);
    if (taken == 0) {
        return 0;
    }
    std::memcpy(destination, reader->bytes.data() + reader->position, taken * size);
    reader->position += taken * size;
    return taken;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes.size());
    ogg_int64_t target = 0;
    switch (whence) {
        case SEEK_SET:
            target = offset;
            break;
        case SEEK_CUR:
            target = static_cast<ogg_int64_t>(reader->position) + offset;
            break;
        case SEEK_END:
            target = size + offset;
            break;
        default:
            return -1;
    }
    // A target equal to the size is allowed, because vorbisfile seeks to the very end to learn the
    // length.
    if (target < 0 || target > size) {
        return -1;
    }
    reader->position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

// One open stream; closes itself.
class VorbisStream {
  public:
    explicit VorbisStream(std::span<const uint8_t> bytes) : reader_{bytes} {
        // The close callback is null because the bytes belong to the caller. The stream keeps the
        // address of reader_, so the object must stay where it is; hence the deleted copies below.
        const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
        open_ = ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks) == 0;
    }
    ~VorbisStream() {
        // When opening fails, vorbisfile has already cleaned up its own state, so only an open
        // stream is cleared.
        if (open_) {
            ov_clear(&file_);
        }
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    bool isOpen() const { return open_; }
    OggVorbis_File* file() { return &file_; }

  private:
    MemoryReader reader_;
    OggVorbis_File file_{};
    bool open_ = false;
};

std::optional<SoundInfo> readInfo(VorbisStream& stream, const std::string& name) {
    if (!stream.isOpen()) {
        logWarning(TAG, "\"%s\": not an Ogg Vorbis file", name.c_str());
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(stream.file(), -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        logWarning(TAG, "\"%s\": only mono and stereo Ogg Vorbis files are played", name.c_str());
        return std::nullopt;
    }
    SoundInfo result;
    result.channels = info->channels;
    result.sampleRate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(stream.file(), -1);
    // The total spans all links of a chained file. A negative answer is an error code and becomes
    // 0, so decode never reserves from a negative count.
    result.frameCount = total > 0 ? total : 0;
    return result;
}

}  // namespace

std::optional<SoundInfo> OggVorbisDecoder::probe(std::span<const uint8_t> bytes,
                                                 const std::string& name) {
    VorbisStream stream(bytes);
    return readInfo(stream, name);
}

std::optional<PcmSound> OggVorbisDecoder::decode(std::span<const uint8_t> bytes,
                                                 const std::string& name) {
    VorbisStream stream(bytes);
    auto info = readInfo(stream, name);
    if (!info) {
        return std::nullopt;
    }
    PcmSound sound;
    sound.info = *info;
    sound.samples.reserve(static_cast<size_t>(info->frameCount * info->channels));
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, two-byte, signed samples. The result is a byte count that may be
        // well below the buffer size, and section receives the index of the link the block came
        // from.
        const long got = ov_read(stream.file(), buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == OV_HOLE) {
            continue;  // a gap in the data: vorbisfile carries on after it
        }
        if (got < 0) {
            logWarning(TAG, "\"%s\": damaged Ogg Vorbis data", name.c_str());
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        const vorbis_info* link = ov_info(stream.file(), section);
        if (link == nullptr || link->channels != info->channels) {
            break;  // a chained stream that changes shape: play the part that matches
        }
        // For example, 4096 bytes are 2048 samples, or 1024 stereo frames.
        const size_t count = static_cast<size_t>(got) / sizeof(int16_t);
        const size_t start = sound.samples.size();
        sound.samples.resize(start + count);
        std::memcpy(sound.samples.data() + start, buffer, count * sizeof(int16_t));
    }
    // Replaces the header's count with what was really decoded, which can be shorter after a gap
    // or an early break: 88200 stereo samples give 44100 frames.
    sound.info.frameCount = static_cast<int64_t>(sound.samples.size()) / info->channels;
    return sound;
}

}  // namespace engine
