// WAV and Ogg Vorbis writers of the interface generator.
#include "make-starter-data/common/audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/kit_files.h"

namespace {

void Put16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 255));
    b.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 255));
}

std::int16_t ToPcm(float s) {
    s = std::clamp(s, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(s * 32767.0f));
}

}  // namespace

bool WriteWavFile(const char* gamePath, const std::vector<float>& samples, int rate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    Put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, dataBytes);
    for (float s : samples) Put16(b, static_cast<std::uint16_t>(ToPcm(s)));
    return WriteFileBytes(gamePath, b.data(), b.size(), true);
}

namespace {

// One Ogg Vorbis stream being encoded: the encoder's states and the pages written so far.
struct OggEncoder {
    vorbis_info vi;
    vorbis_comment vc;
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    std::string out;
    bool ended = false;    // the last page is out
    bool wroteEnd = false;  // the encoder was told that the samples end

    // Every state set up for a mono stream of `rate` samples a second; false (nothing to clear)
    // when the encoder refuses the rate or the quality.
    bool Start(int serial, float quality, int rate) {
        vorbis_info_init(&vi);
        if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
            vorbis_info_clear(&vi);
            return false;
        }
        vorbis_comment_init(&vc);
        vorbis_analysis_init(&vd, &vi);
        vorbis_block_init(&vd, &vb);
        ogg_stream_init(&os, serial);
        return true;
    }
    void Clear() {
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
        vorbis_comment_clear(&vc);
        vorbis_info_clear(&vi);
    }
    // The pages the stream has ready (all it holds when flushing) onto the file's bytes.
    void TakePages(bool flush) {
        ogg_page og;
        while ((flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) != 0) {
            out.append(reinterpret_cast<const char*>(og.header), static_cast<std::size_t>(og.header_len));
            out.append(reinterpret_cast<const char*>(og.body), static_cast<std::size_t>(og.body_len));
            if (ogg_page_eos(&og) != 0) ended = true;
        }
    }
    // The three header packets, on pages of their own.
    void Headers() {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        TakePages(true);
    }
    // The next chunk of samples from `at` (clipped to -1..1), or the end when none are left.
    void Feed(const std::vector<float>& samples, std::size_t& at) {
        constexpr std::size_t kChunk = 1024;
        const std::size_t n = std::min(kChunk, samples.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
            wroteEnd = true;
            return;
        }
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        at += n;
    }
    // Encodes the blocks the samples fed so far make; true when there was one.
    bool EncodeBlocks() {
        bool any = false;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            any = true;
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                TakePages(false);
            }
        }
        return any;
    }
};

}  // namespace

bool WriteOggFile(const char* gamePath, const std::vector<float>& samples, int serial, float quality, int rate) {
    OggEncoder e;
    if (!e.Start(serial, quality, rate)) {
        std::fprintf(stderr, "make-starter-data: could not encode %s: the Vorbis encoder refused %d Hz at quality %.2f\n",
                     gamePath, rate, static_cast<double>(quality));
        return false;
    }
    e.Headers();
    std::size_t at = 0;
    while (!e.ended) {
        if (!e.wroteEnd) e.Feed(samples, at);
        const bool any = e.EncodeBlocks();
        if (e.wroteEnd && !any) {
            e.TakePages(true);
            break;
        }
    }
    e.Clear();
    return WriteFileBytes(gamePath, e.out.data(), e.out.size(), true);
}
