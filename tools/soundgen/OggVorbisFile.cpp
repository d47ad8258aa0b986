// Ogg Vorbis through libvorbisenc (writing) and libvorbisfile (reading).
#include "OggVorbisFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace soundgen {

namespace fs = std::filesystem;

namespace {

constexpr int STREAM_SERIAL = 0x56454C55;
constexpr int CHUNK = 1024;

// Without `flush` only pages that libogg considers full come out and the rest waits in the stream;
// with it the last, partly filled page is forced out too. The header must be appended before the
// body, since the two together form one page.
void writePages(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

bool OggVorbisFile::write(const fs::path& path, const std::vector<float>& samples, int sampleRate,
                          double quality, std::string& error) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only `info` has been set up, so it is all that needs clearing.
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, static_cast<float>(quality)) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refuses " + std::to_string(sampleRate) + " Hz at quality " +
                std::to_string(quality);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "velunor_soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    // The order matters: the analysis state is built on `info` and the block on the analysis
    // state. The clearing after the loop runs the other way round for the same reason.
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, STREAM_SERIAL);

    std::string bytes;
    ogg_packet header, commentHeader, codeHeader;
    // A decoder needs these three packets first and in this order: identification, comments,
    // codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // The audio starts on a page of its own, as players expect.
    writePages(stream, bytes, true);

    size_t written = 0;
    bool ended = false;
    // Each round hands over up to 1024 samples and then drains whatever the encoder has ready.
    // 2500 samples go in as 1024, 1024 and 452, and a fourth round with none marks the end. Empty
    // input goes straight to that last round.
    while (!ended) {
        const size_t count = std::min<size_t>(CHUNK, samples.size() - written);
        if (count == 0) {
            // A count of zero tells the encoder that no more input follows, which lets it release
            // the blocks it still holds back.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy(samples.begin() + written, samples.begin() + written + count, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            written += count;
        }
        // The encoder needs some samples in advance before it can finish a block, so a round may
        // yield no block or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // With a null packet the result stays in the block, and the bitrate calls below hand
            // out the finished packets.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(stream, bytes, false);
                ended = ended || packet.e_o_s;
            }
        }
        if (count == 0) {
            // Everything is handed over; the last packet carries the end of the stream.
            writePages(stream, bytes, true);
            ended = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);

    std::error_code ignored;
    // A failure here is left to show up when the file is opened.
    fs::create_directories(path.parent_path(), ignored);
    // Opened only after encoding is done, so a refused rate or quality leaves an existing file
    // untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers both opening
    // and writing.
    if (!out) {
        error = "cannot be written";
        return false;
    }
    return true;
}

std::optional<DecodedSound> OggVorbisFile::read(const fs::path& path, std::string& error) {
    std::error_code missing;
    if (!fs::is_regular_file(path, missing)) {
        error = "missing";
        return std::nullopt;
    }
    OggVorbis_File file;
    if (ov_fopen(path.string().c_str(), &file) != 0) {
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    // Bound only once opening has succeeded; from here every return closes the file. The struct
    // lives on the stack, so the deleter is ov_clear and not a delete.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    DecodedSound sound;
    sound.channels = info->channels;
    sound.sampleRate = static_cast<int>(info->rate);
    // Negative when the length cannot be told; the reservation and the length comparison at the
    // end are then skipped.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) {
        sound.samples.reserve(static_cast<size_t>(total));
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Gives the number of samples per channel, often fewer than asked for; 0 is the end and a
        // negative value an error. The data belongs to the decoder and holds only until the next
        // call, so it is copied at once.
        const long got = ov_read_float(&file, &pcm, CHUNK, &section);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            error = "damaged Ogg Vorbis data";
            return std::nullopt;
        }
        sound.samples.insert(sound.samples.end(), pcm[0], pcm[0] + got);
    }
    // Only one channel was stored, so the size counts frames and can be compared with the total
    // whatever the number of channels.
    if (total >= 0 && static_cast<ogg_int64_t>(sound.samples.size()) != total) {
        error = "damaged Ogg Vorbis data (ends early)";
        return std::nullopt;
    }
    return sound;
}

}  // namespace soundgen
