// Turns records into the protocol's text and bytes and back, as a Layout says. The client writes requests and reads
// replies; a server does the reverse.
#pragma once

#include "net/ActionParam.h"
#include "net/PackageHead.h"
#include "net/wire/Bytes.h"
#include "net/wire/Layout.h"

namespace marlune {

class NetReader;
class NetWriter;

namespace wire {

// A missing text is left out; a missing int throws.
void WriteRequest(const Fields& fields, const ActionParam& values, NetWriter& writer);
// A body that ends early reads as zeros. Throws for a list count or a record size that cannot be true, and for a
// record that ends before its fields do.
ActionResult ReadReply(const Fields& fields, NetReader& reader);

struct Request {
    int msgId = 0;
    int actionId = 0;
    // Every pair of the request, as text.
    ActionParam pairs;
};

// Takes an HTTP body or a frame's payload. Throws when it is malformed or its signature is wrong.
Request ParseRequest(std::string_view payload);
// Gives the pairs their types. Throws for an int that is missing or no number; a missing text stays none.
ActionParam ReadRequest(const Fields& fields, const ActionParam& pairs);

// A field without a value is written as zero or empty. Throws for a value that the fields have no place for.
Bytes WriteReply(const Fields& fields, const ActionResult& values);
// The head and the body, ready for an HTTP reply or, once Counted, for a socket.
Bytes PackReply(const PackageHead& head, std::string_view body);

}  // namespace wire
}  // namespace marlune
