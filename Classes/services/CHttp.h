#pragma once

#include "services/DataInputUtil.h"
#include "services/DataOutputUtil.h"
#include "timeprotocol/TimeProtocol.h"

/// One blocking, scrambled exchange with the time server.
class CHttp {
public:
    explicit CHttp(std::uint32_t key = timeProtocol::kDefaultKey) : key_(key) {}

    /// Posts the payload and waits, ten seconds at most. Gives the unscrambled reply after its
    /// length prefix, or null: no answer, an error status or page, too little or far too much.
    DataInputUtil* execute(const char* url, const DataOutputUtil& payload);

    /// Takes a chunk of the reply into `reader`, or refuses it by answering another count.
    static std::size_t callback(char* data, std::size_t size, std::size_t count, void* reader);

private:
    bool post(const char* url, const std::vector<std::uint8_t>& body);

    std::uint32_t key_;
    DataInputUtil reply_;
};
