/*
 * Compresses channels of samples into an Ogg Vorbis file held in memory. EncodeVorbis feeds a
 * VorbisEncoder chunk by chunk: the constructor writes the headers, Write passes samples on, and
 * Finish ends the stream and gives up the file. Compress moves finished packets into the Ogg
 * stream, and FlushPages moves pages from there into the string.
 */
#include "packer/sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace nuvora {
namespace {

constexpr float kQuality = 0.3f;
constexpr std::size_t kChunk = 4096;

class VorbisEncoder final {
public:
    explicit VorbisEncoder(long channelCount) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channelCount, kSampleRate, kQuality) != 0)
            throw std::runtime_error("the Vorbis encoder does not support this format");
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }
    // The library's states hold raw pointers, among them one from _dsp to _info, so a copy would
    // share and free the same memory.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        // Cleared in reverse order of set-up, as the block depends on the analysis state and that
        // on the info.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_dsp);
        vorbis_info_clear(&_info);
    }

    void Write(const Channels& channels, std::size_t first, int count) {
        // The library lends one buffer per channel with room for count samples; Compress then
        // reports how many were filled. Every channel must reach first + count.
        float** buffers = vorbis_analysis_buffer(&_dsp, count);
        for (const Samples& samples : channels) std::copy_n(samples.data() + first, count, *buffers++);
        Compress(count);
    }

    std::string Finish() {
        // A count of 0 tells the library that the stream ends, so it releases the samples it still
        // holds back. Nothing may be written afterwards.
        Compress(0);
        FlushPages();
        return std::move(_file);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        FlushPages();  // the audio must begin on a page of its own
    }

    void Compress(int count) {
        vorbis_analysis_wrote(&_dsp, count);
        // One call may complete several blocks or none, so both loops drain whatever is ready.
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_dsp, &packet);) ogg_stream_packetin(&_stream, &packet);
        }
    }

    void FlushPages() {
        // The page points into memory of the stream, so its bytes are copied before the next call.
        for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
            _file.append(page.header, page.header + page.header_len);
            _file.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _dsp;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _file;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
    VorbisEncoder encoder(std::ssize(channels));
    const std::size_t length = channels.front().size();
    // The last chunk is shorter but never empty, as 0 would end the stream: 10000 samples go in as
    // 4096, 4096 and 1808.
    for (std::size_t first = 0; first < length; first += kChunk)
        encoder.Write(channels, first, static_cast<int>(std::min(kChunk, length - first)));
    return encoder.Finish();
}

}  // namespace nuvora
