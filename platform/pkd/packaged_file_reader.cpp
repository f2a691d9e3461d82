#include "platform/pkd/packaged_file_reader.h"

#include <string_view>
#include <vector>

#include "platform/pkd/field_splitter.h"
#include "platform/pkd/line_source.h"

namespace pkd {
namespace {

using Fields = std::vector<std::string>;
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
    return "";
}

// Reads the records of one file; each handler answers false after setting the problem.
class RecordReader {
  public:
    RecordReader(PackagedFile which, PackagedDesign& design) : which_(which), design_(design) {}

    // The kind and message of the problem with the record in `fields` (never empty), or
    // kind None.
    void read(const Fields& fields, pkdErrorKind& kind, std::string& message) {
        kind_ = pkdErrorKind::None;
        message_.clear();
        if (!sawHeader_) {
            readHeader(fields);
        } else {
            dispatch(fields);
        }
        kind = kind_;
        message = message_;
    }

    // Whether the FORMAT record has been read.
    bool sawHeader() const { return sawHeader_; }

  private:
    void fail(pkdErrorKind kind, std::string message) {
        kind_ = kind;
        message_ = std::move(message);
    }

    std::string expectedHeader() const {
        return std::string("expected \"FORMAT ") + formatName(which_) + " 1\" as the first record";
    }

    void readHeader(const Fields& fields) {
        if (fields.size() != 3 || fields[0] != "FORMAT" || fields[1] != formatName(which_) ||
            fields[2] != "1") {
            fail(pkdErrorKind::Header, expectedHeader());
            return;
        }
        sawHeader_ = true;
    }

    // Whether the record has `count` fields after its keyword, none of the first
    // `names` of them empty.
    bool takes(const Fields& fields, std::size_t count, std::size_t names) {
        if (fields.size() != count + 1) {
            fail(pkdErrorKind::Fields, fields[0] + " takes " + std::to_string(count) + " field" +
                                           (count == 1 ? "" : "s") + ", not " +
                                           std::to_string(fields.size() - 1));
            return false;
        }
        for (std::size_t i = 1; i <= names; ++i) {
            if (fields[i].empty()) {
                fail(pkdErrorKind::Fields, fields[0] + " with an empty name");
                return false;
            }
        }
        return true;
    }

    void dispatch(const Fields& fields) {
        const std::string& record = fields[0];
        if (record == "PROPERTY") return readProperty(fields);
        if (record == "FORMAT") return fail(pkdErrorKind::Order, "FORMAT after the first record");
        switch (which_) {
            case PackagedFile::Chip:
                if (record == "PART") return readPart(fields);
                if (record == "PIN") return readPartPin(fields);
                break;
            case PackagedFile::Part:
                if (record == "INSTANCE") return readInstance(fields, Kind::Instance);
                if (record == "PACKAGE") return readInstance(fields, Kind::Package);
                if (record == "PIN") return readInstancePin(fields);
                break;
            case PackagedFile::Net:
                if (record == "NET") return readNet(fields);
                if (record == "CONNECT") return readConnect(fields);
                break;
        }
        fail(pkdErrorKind::Record,
             "unknown record \"" + record + "\" in a " + formatName(which_) + " file");
    }

    void readProperty(const Fields& fields) {
        if (!takes(fields, 2, 1)) return;
        if (current_ == nullptr) return fail(pkdErrorKind::Order, "PROPERTY before any object");
        auto property = std::make_unique<pkdObject>(Kind::Property, fields[1]);
        property->value = fields[2];
        current_->properties.push_back(std::move(property));
    }

    void readPart(const Fields& fields) {
        if (!takes(fields, 1, 1)) return;
        part_ = design_.parts.add(std::make_unique<pkdObject>(Kind::Part, fields[1]));
        if (part_ == nullptr) fail(pkdErrorKind::Duplicate, "part " + fields[1] + " defined twice");
        current_ = part_;
    }

    void readPartPin(const Fields& fields) {
        if (!takes(fields, 1, 1)) return;
        if (part_ == nullptr) return fail(pkdErrorKind::Order, "PIN before any PART");
        addPin(*part_, Kind::PartPin, fields[1]);
    }

    void addPin(pkdObject& owner, Kind kind, const std::string& name) {
        if (owner.findPin(name) != nullptr)
            return fail(pkdErrorKind::Duplicate,
                        "pin " + name + " of " + owner.name + " defined twice");
        current_ = owner.addPin(std::make_unique<pkdObject>(kind, name));
    }

    void readInstance(const Fields& fields, Kind kind) {
        if (!takes(fields, 2, 2)) return;
        const pkdObject* part = design_.parts.find(fields[2]);
        if (part == nullptr) return fail(pkdErrorKind::Reference, "unknown part " + fields[2]);
        auto object = std::make_unique<pkdObject>(kind, fields[1]);
        object->part = part;
        NamedObjects& objects = kind == Kind::Instance ? design_.instances : design_.packages;
        pkdObject* added = objects.add(std::move(object));
        if (added == nullptr) {
            return fail(
                pkdErrorKind::Duplicate,
                (kind == Kind::Instance ? "instance " : "package ") + fields[1] + " defined twice");
        }
        instance_ = kind == Kind::Instance ? added : nullptr;
        current_ = added;
    }

    void readInstancePin(const Fields& fields) {
        if (!takes(fields, 1, 1)) return;
        if (instance_ == nullptr) return fail(pkdErrorKind::Order, "PIN outside an INSTANCE");
        if (instance_->part->findPin(fields[1]) == nullptr) {
            return fail(pkdErrorKind::Reference,
                        "part " + instance_->part->name + " has no pin " + fields[1]);
        }
        addPin(*instance_, Kind::InstancePin, fields[1]);
    }

    void readNet(const Fields& fields) {
        if (!takes(fields, 2, 2)) return;
        auto net = std::make_unique<pkdObject>(Kind::Net, fields[1]);
        net->value = fields[2];
        net_ = design_.nets.add(std::move(net));
        if (net_ == nullptr) fail(pkdErrorKind::Duplicate, "net " + fields[1] + " defined twice");
        current_ = net_;
    }

    void readConnect(const Fields& fields) {
        if (!takes(fields, 2, 2)) return;
        if (net_ == nullptr) return fail(pkdErrorKind::Order, "CONNECT before any NET");
        const pkdObject* instance = design_.instances.find(fields[1]);
        if (instance == nullptr)
            return fail(pkdErrorKind::Reference, "unknown instance " + fields[1]);
        const pkdObject* pin = instance->findPin(fields[2]);
        if (pin == nullptr) {
            return fail(pkdErrorKind::Reference,
                        "instance " + fields[1] + " has no pin " + fields[2]);
        }
        net_->connections.push_back(pin);
    }

    PackagedFile which_;
    PackagedDesign& design_;
    bool sawHeader_ = false;
    // The object that a PROPERTY record belongs to: the one defined last.
    pkdObject* current_ = nullptr;
    pkdObject* part_ = nullptr;
    pkdObject* instance_ = nullptr;
    pkdObject* net_ = nullptr;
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

bool readPackagedFile(PackagedFile which, std::istream& in, const std::string& fileName,
                      PackagedDesign& design, pkdError& error) {
    RecordReader records(which, design);
    LineSource lines(in);
    std::string line;
    Fields fields;
    std::string message;
    for (;;) {
        LineSource::Result result = lines.next(line);
        if (result == LineSource::Result::End) break;
        if (result == LineSource::Result::TooLong) {
            return report(
                error, pkdErrorKind::Syntax, fileName, lines.lineNumber(),
                "line longer than " + std::to_string(LineSource::kMaxLineLength) + " bytes");
        }
        if (!splitFields(line, fields, message))
            return report(error, pkdErrorKind::Syntax, fileName, lines.lineNumber(), message);
        if (fields.empty()) continue;
        pkdErrorKind kind;
        records.read(fields, kind, message);
        if (kind != pkdErrorKind::None)
            return report(error, kind, fileName, lines.lineNumber(), message);
    }
    if (!records.sawHeader()) {
        return report(error, pkdErrorKind::Header, fileName, lines.lineNumber(),
                      std::string("missing \"FORMAT ") + formatName(which) + " 1\" record");
    }
    error = pkdError{};
    return true;
}

}  // namespace pkd
