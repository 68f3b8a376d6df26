// Row set: structure, life cycle, editing and field access.
#include "platform/rowset/RowSet.h"

#include "platform/rowset/CellConvert.h"
#include "platform/rowset/FieldNames.h"
#include "platform/rowset/FilterParser.h"
#include "platform/rowset/RowSetImpl.h"
#include "platform/rowset/TextForm.h"

namespace edumetra::rowset {

// --- Impl helpers -------------------------------------------------------------

std::string RowSet::Impl::message(const std::string& text) const {
    return name.empty() ? text : name + ": " + text;
}

void RowSet::Impl::requireActive() const {
    if (!active)
        throw std::logic_error(message("Operação não permitida com o conjunto de dados fechado"));
}

void RowSet::Impl::requireEditing() const {
    requireActive();
    if (state != State::Insert && state != State::Edit)
        throw std::logic_error(
            message("O conjunto de dados não está em modo de edição ou inserção"));
}

std::vector<std::size_t> RowSet::Impl::resolveFields(std::string_view names) const {
    std::vector<std::size_t> indices;
    for (const std::string& n : splitNames(names)) {
        const int i = findField(defs, n);
        if (i < 0) throw std::invalid_argument(message("Campo '" + n + "' não encontrado"));
        indices.push_back(static_cast<std::size_t>(i));
    }
    return indices;
}

void RowSet::Impl::postPending() {
    if (state != State::Insert && state != State::Edit) return;
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (defs[i].required && pending[i].isNull())
            throw std::logic_error(message("O campo '" + defs[i].name + "' precisa de um valor"));
    std::size_t stored = editing;
    if (state == State::Insert) {
        rows.push_back(std::move(pending));
        rowIds.push_back(nextRowId++);
        stored = rows.size() - 1;
        logInsert(rowIds.back());
    } else {
        if (pending != rows[editing]) logModify(rowIds[editing], rows[editing]);
        rows[editing] = std::move(pending);
    }
    pending.clear();
    state = State::Browse;
    bof = eof = false;
    invalidate(stored);
}

void RowSet::Impl::bind() {
    if (bound) return;
    auto fields = resolveFields(indexNames);
    auto tree = filter::parse(filterText, defs);
    indexFields = std::move(fields);
    filterTree = std::move(tree);
    bound = true;
}

// --- construction -------------------------------------------------------------

RowSet::RowSet() : impl_(std::make_unique<Impl>()) {}
RowSet::RowSet(std::string name) : RowSet() { impl_->name = std::move(name); }
RowSet::RowSet(RowSet&&) noexcept = default;
RowSet& RowSet::operator=(RowSet&&) noexcept = default;
RowSet::~RowSet() = default;

const std::string& RowSet::name() const { return impl_->name; }

// --- structure ----------------------------------------------------------------

void RowSet::addField(FieldDef def) {
    if (impl_->active)
        throw std::logic_error(
            impl_->message("Não é possível incluir campos com o conjunto de dados aberto"));
    if (text::trim(def.name).empty())
        throw std::invalid_argument(impl_->message("Nome de campo vazio"));
    if (findField(impl_->defs, def.name) >= 0)
        throw std::invalid_argument(impl_->message("Campo '" + def.name + "' duplicado"));
    if (def.size < 0)
        throw std::invalid_argument(impl_->message("Tamanho inválido do campo '" + def.name + "'"));
    impl_->defs.push_back(std::move(def));
    impl_->bound = false;
}

void RowSet::addField(std::string name, FieldType type, int size) {
    addField(FieldDef{std::move(name), type, size, false});
}

const std::vector<FieldDef>& RowSet::fieldDefs() const { return impl_->defs; }
bool RowSet::hasFieldDefs() const { return !impl_->defs.empty(); }
int RowSet::fieldIndex(std::string_view name) const { return findField(impl_->defs, name); }

void RowSet::clearFieldDefs() {
    if (impl_->active)
        throw std::logic_error(
            impl_->message("Não é possível remover campos com o conjunto de dados aberto"));
    impl_->defs.clear();
    impl_->bound = false;
}

// --- life cycle ---------------------------------------------------------------

void RowSet::createDataSet() {
    if (impl_->defs.empty())
        throw std::logic_error(impl_->message("O conjunto de dados não tem definição de campos"));
    close();
    open();
}

void RowSet::open() {
    Impl& d = *impl_;
    if (d.active) return;
    if (d.defs.empty())
        throw std::logic_error(d.message("O conjunto de dados não tem definição de campos"));
    d.determineKeyFields();
    d.bind();
    d.clearRows();
    d.active = true;
    d.state = State::Browse;
    d.goFirst();
}

void RowSet::close() {
    Impl& d = *impl_;
    d.clearRows();
    d.pending.clear();
    d.active = false;
    d.state = State::Inactive;
    d.invalidate(std::nullopt);
    d.cursor = 0;
}

bool RowSet::active() const { return impl_->active; }
RowSet::State RowSet::state() const { return impl_->state; }

void RowSet::emptyDataSet() {
    Impl& d = *impl_;
    d.requireActive();
    d.pending.clear();
    d.state = State::Browse;
    d.clearRows();
    d.goFirst();
}

// --- editing ------------------------------------------------------------------

void RowSet::append() {
    Impl& d = *impl_;
    d.requireActive();
    d.postPending();
    d.pending.assign(d.defs.size(), Cell());
    d.state = State::Insert;
    d.initNewRow();
}

void RowSet::edit() {
    Impl& d = *impl_;
    d.requireActive();
    if (d.state != State::Browse) return;
    const auto row = d.currentStorageRow();
    if (!row) {  // nothing to edit: like a client dataset, start a new row instead
        append();
        return;
    }
    d.editing = *row;
    d.pending = d.rows[*row];
    d.state = State::Edit;
}

void RowSet::post() {
    impl_->requireActive();
    impl_->postPending();
}

void RowSet::cancel() {
    Impl& d = *impl_;
    if (d.state != State::Insert && d.state != State::Edit) return;
    d.pending.clear();
    d.state = State::Browse;
}

void RowSet::remove() {
    Impl& d = *impl_;
    d.requireActive();
    if (d.state == State::Insert) {  // deleting a row not yet posted discards it
        cancel();
        return;
    }
    cancel();
    const auto row = d.currentStorageRow();
    if (!row) throw std::logic_error(d.message("Não há registro para excluir"));
    d.logDelete(d.rowIds[*row], d.rows[*row]);
    d.rows.erase(d.rows.begin() + static_cast<std::ptrdiff_t>(*row));
    d.rowIds.erase(d.rowIds.begin() + static_cast<std::ptrdiff_t>(*row));
    d.bof = d.eof = false;
    d.invalidate(std::nullopt);
}

// --- field access -------------------------------------------------------------

const Cell& RowSet::value(std::string_view field) const {
    const int i = fieldIndex(field);
    if (i < 0)
        throw std::out_of_range(
            impl_->message("Campo '" + std::string(field) + "' não encontrado"));
    return value(static_cast<std::size_t>(i));
}

const Cell& RowSet::value(std::size_t fieldIndex) const {
    const Impl& d = *impl_;
    d.requireActive();
    if (fieldIndex >= d.defs.size())
        throw std::out_of_range(
            d.message("Campo de número " + std::to_string(fieldIndex) + " não existe"));
    if (d.state == State::Insert || d.state == State::Edit) return d.pending[fieldIndex];
    static const Cell null;
    const auto row = d.currentStorageRow();
    return row ? d.rows[*row][fieldIndex] : null;
}

void RowSet::setValue(std::string_view field, const Cell& value) {
    const int i = fieldIndex(field);
    if (i < 0)
        throw std::out_of_range(
            impl_->message("Campo '" + std::string(field) + "' não encontrado"));
    setValue(static_cast<std::size_t>(i), value);
}

void RowSet::setValue(std::size_t fieldIndex, const Cell& value) {
    Impl& d = *impl_;
    d.requireEditing();
    if (fieldIndex >= d.defs.size())
        throw std::out_of_range(
            d.message("Campo de número " + std::to_string(fieldIndex) + " não existe"));
    const FieldDef& def = d.defs[fieldIndex];
    Cell stored = toFieldType(value, def);
    cutToFieldSize(stored, def);
    d.pending[fieldIndex] = std::move(stored);
}

void RowSet::setNull(std::string_view field) { setValue(field, Cell()); }

}  // namespace edumetra::rowset
