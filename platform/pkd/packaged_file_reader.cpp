/*
 * Turns one packaged file into objects of the design, stopping at the first problem. Each line
 * goes from the line source through the field splitter to a record reader, which demands the
 * FORMAT record first and then picks a handler by keyword and file kind. The handlers share a
 * little state, the part, instance, net and property list defined last, so a record's meaning
 * depends on those before it. Names are looked up in the same design, so parts must be read before
 * the instances that use them, and instances before the nets that connect them.
 */
#include "platform/pkd/packaged_file_reader.h"

#include <string_view>
#include <vector>

#include "platform/pkd/field_splitter.h"
#include "platform/pkd/line_source.h"

namespace pkd {
namespace {

using Fields = std::vector<std::string_view>;
using Kind = pkdObject::Kind;

const char* formatName(PackagedFile which) {
    switch (which) {
        case PackagedFile::Chip:
            return "chip";
        case PackagedFile::Part:
            return "part";
        case PackagedFile::Net:
            return "net";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// The fields are views that end with the next split, so messages take a copy.
std::string text(std::string_view field) { return std::string(field); }

// Reads the records of one file; each handler answers false after setting the problem.
class RecordReader {
  public:
    RecordReader(PackagedFile which, PackagedDesign& design) : which_(which), design_(design) {}

    // Reads the record in `fields` (never empty); false with the problem's kind and
    // message set when it has one.
    bool read(const Fields& fields) {
        // Until the header is accepted every record is judged as one, whatever its keyword.
        if (!sawHeader_) return readHeader(fields);
        return dispatch(fields);
    }

    // Whether the FORMAT record has been read.
    bool sawHeader() const { return sawHeader_; }
    pkdErrorKind problemKind() const { return kind_; }
    const std::string& problem() const { return message_; }

  private:
    // Answers false so that a handler can return the call itself.
    bool fail(pkdErrorKind kind, std::string message) {
        kind_ = kind;
        message_ = std::move(message);
        return false;
    }

    std::string expectedHeader() const {
        return std::string("expected \"FORMAT ") + formatName(which_) + " 1\" as the first record";
    }

    bool readHeader(const Fields& fields) {
        // The match is exact: a fourth field or another version number is refused like a missing
        // header.
        if (fields.size() != 3 || fields[0] != "FORMAT" || fields[1] != formatName(which_) ||
            fields[2] != "1") {
            return fail(pkdErrorKind::Header, expectedHeader());
        }
        sawHeader_ = true;
        return true;
    }

    // Whether the record has `count` fields after its keyword, none of the first
    // `names` of them empty.
    bool takes(const Fields& fields, std::size_t count, std::size_t names) {
        // The keyword is a field too, so "PART x" has two fields for a count of 1.
        if (fields.size() != count + 1) return failFieldCount(fields, count);
        // PROPERTY passes 2 and 1 here, so its value may be empty while its name may not.
        for (std::size_t i = 1; i <= names; ++i) {
            if (fields[i].empty()) return failEmptyName(fields);
        }
        return true;
    }
    // Out of line, so that the test above, made for every record, stays small.
    [[gnu::noinline]] bool failFieldCount(const Fields& fields, std::size_t count) {
        // For "PART a b" this gives "PART takes 1 field, not 2".
        return fail(pkdErrorKind::Fields, text(fields[0]) + " takes " + std::to_string(count) +
                                              " field" + (count == 1 ? "" : "s") + ", not " +
                                              std::to_string(fields.size() - 1));
    }
    [[gnu::noinline]] bool failEmptyName(const Fields& fields) {
        return fail(pkdErrorKind::Fields, text(fields[0]) + " with an empty name");
    }

    bool dispatch(const Fields& fields) {
        const std::string_view record = fields[0];
        // Tested before the file kind, because all three kinds of file take PROPERTY and refuse a
        // second FORMAT alike.
        if (record == "PROPERTY") return readProperty(fields);
        if (record == "FORMAT") return fail(pkdErrorKind::Order, "FORMAT after the first record");
        switch (which_) {
            case PackagedFile::Chip:
                if (record == "PART") return readPart(fields);
                if (record == "PIN") return readPartPin(fields);
                break;
            case PackagedFile::Part:
                if (record == "INSTANCE") return readInstance(fields);
                if (record == "PACKAGE") return readPackage(fields);
                if (record == "PIN") return readInstancePin(fields);
                break;
            case PackagedFile::Net:
                if (record == "NET") return readNet(fields);
                if (record == "CONNECT") return readConnect(fields);
                break;
        }
        // A keyword of another kind of file ends here as well, such as NET in a chip file.
        return fail(pkdErrorKind::Record,
                    "unknown record \"" + text(record) + "\" in a " + formatName(which_) + " file");
    }

    // Makes the properties that follow belong to an object just defined.
    void nowDefining(Properties& properties) {
        // Appends go to the open run, so a new one has to start before the first property of this
        // object. The object defined before can then get no more properties.
        design_.propertyRuns.openRun();
        properties_ = &properties;
    }

    bool readProperty(const Fields& fields) {
        if (!takes(fields, 2, 1)) return false;
        // Stays null until the first object is defined, so this catches only a PROPERTY right
        // after the header.
        if (properties_ == nullptr) return fail(pkdErrorKind::Order, "PROPERTY before any object");
        design_.propertyRuns.append(*properties_, design_.property(fields[1], fields[2]));
        return true;
    }

    bool readPart(const Fields& fields) {
        if (!takes(fields, 1, 1)) return false;
        part_ = design_.parts.add(fields[1], design_.texts);
        if (part_ == nullptr)
            return fail(pkdErrorKind::Duplicate, "part " + text(fields[1]) + " defined twice");
        // The PIN records up to the next PART fill this run, which keeps the part's pins together.
        design_.pinRuns.openRun();
        nowDefining(part_->properties);
        return true;
    }

    bool readPartPin(const Fields& fields) {
        if (!takes(fields, 1, 1)) return false;
        if (part_ == nullptr) return fail(pkdErrorKind::Order, "PIN before any PART");
        // Checked before the name is stored, so a refused pin leaves neither text nor entry
        // behind.
        if (part_->findPin(fields[1]) != nullptr) return failDuplicatePin(*part_, fields[1]);
        addPin(*part_, Pin(Kind::PartPin, design_.texts.store(fields[1])));
        return true;
    }

    bool failDuplicatePin(const PinnedObject& owner, std::string_view name) {
        return fail(pkdErrorKind::Duplicate,
                    "pin " + text(name) + " of " + text(owner.name.view()) + " defined twice");
    }

    void addPin(PinnedObject& owner, const Pin& pin) {
        // Properties that follow a PIN belong to that pin, no longer to the part or instance
        // around it.
        nowDefining(owner.addPin(pin, design_.pinRuns)->properties);
    }

    const Part* partNamed(std::string_view name) {
        const Part* part = design_.parts.find(name);
        // The result of fail is dropped: the null returned below tells the caller, which then
        // answers false itself.
        if (part == nullptr) fail(pkdErrorKind::Reference, "unknown part " + text(name));
        return part;
    }

    bool readInstance(const Fields& fields) {
        if (!takes(fields, 2, 2)) return false;
        // Looked up before the instance is added, so an unknown part leaves no instance without a
        // part in the design.
        const Part* part = partNamed(fields[2]);
        if (part == nullptr) return false;
        instance_ = design_.instances.add(fields[1], design_.texts);
        if (instance_ == nullptr)
            return fail(pkdErrorKind::Duplicate, "instance " + text(fields[1]) + " defined twice");
        instance_->part = part;
        design_.pinRuns.openRun();
        nowDefining(instance_->properties);
        return true;
    }

    bool readPackage(const Fields& fields) {
        if (!takes(fields, 2, 2)) return false;
        const Part* part = partNamed(fields[2]);
        if (part == nullptr) return false;
        Package* package = design_.packages.add(fields[1], design_.texts);
        if (package == nullptr)
            return fail(pkdErrorKind::Duplicate, "package " + text(fields[1]) + " defined twice");
        package->part = part;
        // Ends the instance, so that a PIN after a PACKAGE is refused instead of joining the
        // instance before it.
        instance_ = nullptr;
        nowDefining(package->properties);
        return true;
    }

    bool readInstancePin(const Fields& fields) {
        if (!takes(fields, 1, 1)) return false;
        if (instance_ == nullptr) return fail(pkdErrorKind::Order, "PIN outside an INSTANCE");
        // The part is never null here, as readInstance sets it before any PIN can follow.
        const Pin* partPin = instance_->part->findPin(fields[1]);
        if (partPin == nullptr) {
            return fail(pkdErrorKind::Reference, "part " + text(instance_->part->name.view()) +
                                                     " has no pin " + text(fields[1]));
        }
        if (instance_->findPin(fields[1]) != nullptr)
            return failDuplicatePin(*instance_, fields[1]);
        // Takes the text of the part's pin, so the name is not stored again for each instance.
        addPin(*instance_, Pin(Kind::InstancePin, partPin->name));
        return true;
    }

    bool readNet(const Fields& fields) {
        if (!takes(fields, 2, 2)) return false;
        net_ = design_.nets.add(fields[1], design_.texts);
        if (net_ == nullptr)
            return fail(pkdErrorKind::Duplicate, "net " + text(fields[1]) + " defined twice");
        // Only the logical name is indexed and has to be unique; the physical name is merely
        // stored.
        net_->physicalName = design_.texts.store(fields[2]);
        design_.connectionRuns.openRun();
        nowDefining(net_->properties);
        return true;
    }

    // Leaves the current property list alone, so a PROPERTY after a CONNECT still goes to the net.
    bool readConnect(const Fields& fields) {
        if (!takes(fields, 2, 2)) return false;
        if (net_ == nullptr) return fail(pkdErrorKind::Order, "CONNECT before any NET");
        const Instance* instance = design_.instances.find(fields[1]);
        if (instance == nullptr)
            return fail(pkdErrorKind::Reference, "unknown instance " + text(fields[1]));
        const Pin* pin = instance->findPin(fields[2]);
        if (pin == nullptr) {
            return fail(pkdErrorKind::Reference,
                        "instance " + text(fields[1]) + " has no pin " + text(fields[2]));
        }
        // The net keeps a pointer to the instance's own pin, not a copy, and relies on that pin
        // staying where it is.
        design_.connectionRuns.append(net_->connections, pin);
        return true;
    }

    PackagedFile which_;
    PackagedDesign& design_;
    bool sawHeader_ = false;
    // The properties of the object defined last, which a PROPERTY record adds to.
    Properties* properties_ = nullptr;
    Part* part_ = nullptr;
    // Null before the first INSTANCE and after a PACKAGE.
    Instance* instance_ = nullptr;
    Net* net_ = nullptr;
    pkdErrorKind kind_ = pkdErrorKind::None;
    std::string message_;
};

bool report(pkdError& error, pkdErrorKind kind, const std::string& fileName, int line,
            std::string message) {
    error.kind = kind;
    error.file = fileName;
    error.line = line;
    error.message = std::move(message);
    return false;
}

}  // namespace

// On failure `error` tells the file, line and problem, and the design keeps what was read before
// it; nothing is rolled back.
bool readPackagedFile(PackagedFile which, std::istream& in, const std::string& fileName,
                      PackagedDesign& design, pkdError& error) {
    RecordReader records(which, design);
    LineSource lines(in);
    FieldSplitter splitter;
    std::string_view line;
    std::string message;
    for (;;) {
        LineSource::Result result = lines.next(line);
        if (result == LineSource::Result::End) break;
        if (result == LineSource::Result::TooLong) {
            return report(
                error, pkdErrorKind::Syntax, fileName, lines.lineNumber(),
                "line longer than " + std::to_string(LineSource::kMaxLineLength) + " bytes");
        }
        if (!splitter.split(line, message))
            return report(error, pkdErrorKind::Syntax, fileName, lines.lineNumber(), message);
        // Blank and comment lines may stand anywhere, even before FORMAT. Skipping them also keeps
        // the promise that read gets at least a keyword.
        if (splitter.fields().empty()) continue;
        if (!records.read(splitter.fields())) {
            return report(error, records.problemKind(), fileName, lines.lineNumber(),
                          records.problem());
        }
    }
    if (in.bad()) return report(error, pkdErrorKind::Io, fileName, 0, "cannot read the file");
    if (!records.sawHeader()) {
        // Here the file held no records at all. The line is the last one read: 3 for three comment
        // lines, 0 for an empty file.
        return report(error, pkdErrorKind::Header, fileName, lines.lineNumber(),
                      std::string("missing \"FORMAT ") + formatName(which) + " 1\" record");
    }
    // Clears whatever an earlier call left in `error`.
    error = pkdError{};
    return true;
}

}  // namespace pkd
