#include "platform/db/Statement.h"

#include <ibase.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "platform/db/AsciiCase.h"
#include "platform/db/ConnectionImpl.h"
#include "platform/db/FbApi.h"
#include "platform/db/MessageCodec.h"
#include "platform/db/SqlParams.h"

namespace edumetra::db {

namespace {

constexpr unsigned kMaxVarchar = 32765;

void releaseMetadata(Firebird::IMessageMetadata*& metadata) {
    if (metadata) metadata->release();
    metadata = nullptr;
}

}  // namespace

struct Statement::Impl {
    Transaction::Impl* transaction = nullptr;
    Connection::Impl* connection = nullptr;
    Firebird::IStatement* statement = nullptr;
    Firebird::IMessageMetadata* described = nullptr;  // input as the server describes it
    Firebird::IMessageMetadata* input = nullptr;      // input as we send it (text as VARCHAR)
    Firebird::IMessageMetadata* output = nullptr;
    Firebird::IResultSet* cursor = nullptr;
    std::vector<MessageField> inFields, outFields;
    std::vector<unsigned char> inBuffer, outBuffer;
    std::vector<Value> bound;
    std::vector<std::string> texts;  // client-side text of text parameters, reused per execute
    std::map<std::string, std::vector<std::size_t>> names;
    std::vector<ColumnInfo> columns;
    std::map<std::string, std::size_t> columnByName;
    std::vector<Value> row;
    bool hasCursor = false;
    bool pendingRow = false;  // EXECUTE PROCEDURE returned its single row
    std::uint64_t affected = 0;

    ~Impl();
    void prepare(std::string_view sql);
    void buildInput(const std::vector<unsigned>& lengths);
    void describeOutput();
    BlobContext blobContext() const;
    void encodeParameters();
    void readRow();
    void closeCursor();
};

Statement::Impl::~Impl() {
    try {
        closeCursor();
    } catch (...) {
    }
    if (statement) {
        fb::Status status;
        statement->free(status.get());
        if (status.failed()) statement->release();
    }
    releaseMetadata(described);
    releaseMetadata(input);
    releaseMetadata(output);
}

void Statement::Impl::prepare(std::string_view sql) {
    ParsedSql parsed = parseParameters(sql);
    names = std::move(parsed.names);
    fb::Status status;
    const std::string text = connection->sqlText(parsed.sql);
    statement = connection->requireAttachment()->prepare(
        status.get(), transaction->requireActive(), 0, text.c_str(), 3,
        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    hasCursor = (statement->getFlags(status.get()) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
    status.check();
    described = statement->getInputMetadata(status.get());
    status.check();
    const std::vector<MessageField> fields = describeMessage(described);
    std::vector<unsigned> lengths;
    lengths.reserve(fields.size());
    for (const MessageField& f : fields) lengths.push_back(f.length);
    buildInput(lengths);
    bound.assign(inFields.size(), Value());
    texts.assign(inFields.size(), std::string());
    describeOutput();
}

// Input metadata with every text parameter as VARCHAR of the given length.
void Statement::Impl::buildInput(const std::vector<unsigned>& lengths) {
    fb::Status status;
    Firebird::IMetadataBuilder* builder = described->getBuilder(status.get());
    status.check();
    const std::vector<MessageField> fields = describeMessage(described);
    for (unsigned i = 0; i < fields.size(); ++i) {
        if (!fields[i].isText()) continue;
        builder->setType(status.get(), i, SQL_VARYING);
        builder->setLength(status.get(), i, lengths[i]);
    }
    Firebird::IMessageMetadata* metadata = builder->getMetadata(status.get());
    builder->release();
    status.check();
    releaseMetadata(input);
    input = metadata;
    inFields = describeMessage(input);
    inBuffer.assign(std::max(1u, input->getMessageLength(status.get())), 0);
    status.check();
}

void Statement::Impl::describeOutput() {
    fb::Status status;
    output = statement->getOutputMetadata(status.get());
    status.check();
    outFields = describeMessage(output);
    outBuffer.assign(std::max(1u, output->getMessageLength(status.get())), 0);
    status.check();
    for (unsigned i = 0; i < outFields.size(); ++i) {
        columns.push_back(describeColumn(output, i, outFields[i]));
        columnByName.emplace(asciiUpper(columns.back().name), i);
    }
    row.assign(outFields.size(), Value());
}

BlobContext Statement::Impl::blobContext() const {
    return BlobContext{connection->requireAttachment(), transaction->requireActive()};
}

void Statement::Impl::encodeParameters() {
    bool grow = false;
    for (std::size_t i = 0; i < inFields.size(); ++i) {
        if (!inFields[i].isText() || bound[i].isNull()) continue;
        textForParameter(bound[i], inFields[i], texts[i]);
        grow = grow || texts[i].size() > inFields[i].length;
    }
    if (grow) {  // a longer text than described (e.g. a LIKE pattern): widen those parameters
        std::vector<unsigned> lengths;
        for (std::size_t i = 0; i < inFields.size(); ++i) {
            const auto wanted =
                static_cast<unsigned>(std::min<std::size_t>(texts[i].size(), kMaxVarchar));
            lengths.push_back(std::max(inFields[i].length, inFields[i].isText() ? wanted : 0u));
        }
        buildInput(lengths);
    }
    const BlobContext context = blobContext();
    for (std::size_t i = 0; i < inFields.size(); ++i)
        writeParameter(inFields[i], i, bound[i], texts[i], inBuffer.data(), context);
}

void Statement::Impl::readRow() {
    const BlobContext context = blobContext();
    for (std::size_t i = 0; i < outFields.size(); ++i)
        readColumn(outFields[i], outBuffer.data(), context, row[i]);
}

void Statement::Impl::closeCursor() {
    pendingRow = false;
    if (!cursor) return;
    fb::Status status;
    cursor->close(status.get());  // frees the cursor when it succeeds
    if (status.failed()) cursor->release();
    cursor = nullptr;
    status.check();
}

// ---- Statement -----------------------------------------------------------------------

Statement::Statement(Transaction& transaction, std::string_view sql)
    : impl_(std::make_unique<Impl>()) {
    impl_->transaction = &transaction.impl();
    impl_->connection = transaction.impl().connection;
    impl_->prepare(sql);
}

Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

std::size_t Statement::parameterCount() const { return impl_->inFields.size(); }

Statement& Statement::bind(std::size_t index, const Value& value) {
    if (index >= impl_->bound.size())
        throw std::out_of_range("db::Statement: parameter " + std::to_string(index) +
                                " does not exist");
    impl_->bound[index] = value;
    return *this;
}

Statement& Statement::bind(std::string_view name, const Value& value) {
    auto it = impl_->names.find(asciiUpper(name));
    if (it == impl_->names.end())
        throw std::invalid_argument("db::Statement: no parameter :" + std::string(name));
    for (std::size_t position : it->second) bind(position, value);
    return *this;
}

void Statement::execute() {
    Impl& d = *impl_;
    Firebird::ITransaction* tx = d.transaction->requireActive();
    d.closeCursor();
    d.affected = 0;
    d.encodeParameters();
    fb::Status status;
    if (d.hasCursor) {
        d.cursor =
            d.statement->openCursor(status.get(), tx, d.input, d.inBuffer.data(), d.output, 0);
        status.check();
        return;
    }
    const bool returnsRow = !d.outFields.empty();
    d.statement->execute(status.get(), tx, d.input, d.inBuffer.data(),
                         returnsRow ? d.output : nullptr,
                         returnsRow ? d.outBuffer.data() : nullptr);
    status.check();
    d.affected = d.statement->getAffectedRecords(status.get());
    status.check();
    d.pendingRow = returnsRow;
}

bool Statement::next() {
    Impl& d = *impl_;
    if (d.pendingRow) {
        d.pendingRow = false;
        d.readRow();
        return true;
    }
    if (!d.cursor) return false;
    fb::Status status;
    const int result = d.cursor->fetchNext(status.get(), d.outBuffer.data());
    status.check();
    if (result == Firebird::IStatus::RESULT_OK) {
        d.readRow();
        return true;
    }
    d.closeCursor();
    return false;
}

void Statement::closeCursor() { impl_->closeCursor(); }

bool Statement::isSelect() const { return impl_->hasCursor; }
std::size_t Statement::columnCount() const { return impl_->columns.size(); }
const ColumnInfo& Statement::column(std::size_t index) const { return impl_->columns.at(index); }

std::size_t Statement::columnIndex(std::string_view name) const {
    auto it = impl_->columnByName.find(asciiUpper(name));
    if (it == impl_->columnByName.end())
        throw std::out_of_range("db::Statement: no column " + std::string(name));
    return it->second;
}

const Value& Statement::operator[](std::size_t index) const { return impl_->row.at(index); }
const Value& Statement::operator[](std::string_view name) const {
    return impl_->row[columnIndex(name)];
}
const std::vector<Value>& Statement::row() const { return impl_->row; }
std::uint64_t Statement::affectedRows() const { return impl_->affected; }

std::uint64_t execute(Transaction& transaction, std::string_view sql,
                      const std::vector<Value>& params) {
    Statement statement(transaction, sql);
    for (std::size_t i = 0; i < params.size(); ++i) statement.bind(i, params[i]);
    statement.execute();
    return statement.affectedRows();
}

}  // namespace edumetra::db
