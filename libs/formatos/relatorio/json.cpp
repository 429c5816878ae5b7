/*
 * Turns the records of a diagnosis, a check and a journal into ordered JSON trees, then turns a
 * tree into compact text. The `para_json` overloads build on each other: a diagnosis nests its
 * count and its parts. Keys come out in the order they are assigned, so moving an assignment
 * changes the output. `serializar` walks the finished tree through the recursive `escrever`, which
 * sends strings and doubles to writers of their own.
 */
#include "formatos/relatorio/json.hpp"

#include <charconv>
#include <cmath>

#include "nucleo/json_bytes.hpp"

namespace tessel::formatos {

using nlohmann::ordered_json;

ordered_json texto_json(std::string_view bytes) { return nucleo::texto_utf8(bytes); }

// Unlike `texto_json`, this copies the bytes as they are, so an ill-formed sequence is still in
// the tree when `escrever` reaches it. Pass such a value to `serializar` only.
ordered_json caminho_json(std::string_view bytes) { return std::string(bytes); }

ordered_json para_json(const Contagem& c) {
  ordered_json j = ordered_json::object();
  j["integros"] = c.integros;
  j["com_erros"] = c.com_erros;
  j["parciais"] = c.parciais;
  j["perdidos"] = c.perdidos;
  j["nao_conferidos"] = c.nao_conferidos;
  j["refeitos"] = c.refeitos;
  return j;
}

ordered_json para_json(const Parte& p) {
  ordered_json j = ordered_json::object();
  j["nome"] = texto_json(p.nome);
  j["estado"] = nome_estado(p.estado);
  // Absent and zero stay apart: no expected size gives null, a size of 0 gives 0. Both branches
  // are wrapped in `ordered_json` because the conditional operator needs one common type.
  j["tamanho_esperado"] =
      p.tamanho_esperado ? ordered_json(*p.tamanho_esperado) : ordered_json(nullptr);
  j["recuperado"] = p.recuperado;
  j["observacao"] = texto_json(p.observacao);
  return j;
}

ordered_json para_json(const Diagnostico& d) {
  ordered_json j = ordered_json::object();
  j["motor"] = texto_json(d.motor);
  j["tamanho"] = d.tamanho;
  j["veredito"] = nome_veredito(d.veredito);
  j["resumo"] = texto_json(d.resumo);
  ordered_json achados = ordered_json::array();
  for (const std::string& achado : d.achados) achados.push_back(texto_json(achado));
  j["achados"] = std::move(achados);
  j["contagem"] = para_json(d.contagem);
  j["bytes_esperados"] = d.bytes_esperados;
  j["bytes_recuperados"] = d.bytes_recuperados;
  ordered_json partes = ordered_json::array();
  for (const Parte& parte : d.partes) partes.push_back(para_json(parte));
  j["partes"] = std::move(partes);
  return j;
}

ordered_json para_json(const EntradaDiario& e) {
  ordered_json j = ordered_json::object();
  j["hora"] = texto_json(e.hora);
  j["nivel"] = nome_nivel(e.nivel);
  j["etapa"] = texto_json(e.etapa);
  j["mensagem"] = texto_json(e.mensagem);
  // The key itself is missing when there is no technical text, so a reader tests for its presence.
  // A text that is present but empty is still written, as "".
  if (e.tecnico) j["tecnico"] = texto_json(*e.tecnico);
  return j;
}

ordered_json para_json(const Validacao& v) {
  ordered_json j = ordered_json::object();
  j["abriu"] = v.abriu;
  j["arquivos_total"] = v.arquivos_total;
  j["arquivos_ok"] = v.arquivos_ok;
  j["erro"] = v.erro ? texto_json(*v.erro) : ordered_json(nullptr);
  return j;
}

ordered_json percentual_json(std::optional<double> percentual) {
  // NaN and infinity have no JSON number, so they become null already in the tree and not only
  // when it is written.
  if (!percentual || !std::isfinite(*percentual)) return nullptr;
  return *percentual;
}

namespace {

void escrever_texto(std::string& saida, std::string_view texto) {
  nucleo::escrever_texto_json(saida, texto);
}

// Within this range numbers are written in plain decimal notation; the exponent form is kept
// for the far ends, where plain digits would run long.
constexpr double MENOR_DECIMAL = 1e-5;
// The upper bound is exclusive and the lower one inclusive: 1e16 is written "1e+16", while 1e-5 is
// written "0.00001".
constexpr double MAIOR_DECIMAL = 1e16;

// The shortest text that reads back as the same double (nlohmann's own writer is not always
// the shortest), with ".0" kept on whole values; not finite becomes null. Plain decimals even
// where an exponent would be a character shorter: a share of 0.0001 is "0.0001", not "1e-04".
void escrever_real(std::string& saida, double x) {
  if (!std::isfinite(x)) {
    saida += "null";
    return;
  }
  const double modulo = std::fabs(x);
  // Zero is below the lower bound and needs its own test to count as decimal. Comparing the
  // magnitude gives negative numbers the same limits as positive ones.
  const bool decimal = modulo == 0 || (modulo >= MENOR_DECIMAL && modulo < MAIOR_DECIMAL);
  // Inside the decimal range a double needs at most 24 characters: sign, "0.", four zeros and 17
  // digits. The exponent form is no longer, so the conversion cannot run out of room and its error
  // code is not read. Widening the decimal range means checking this size again.
  char texto[64];
  const auto fim = decimal
                       ? std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed).ptr
                       : std::to_chars(texto, texto + sizeof texto, x).ptr;
  const std::string_view numero(texto, static_cast<std::size_t>(fim - texto));
  saida += numero;
  // Marks the value as a real: 100 gives "100" and becomes "100.0", while "99.5" and "1e+16"
  // already hold a point or an exponent and stay as they are.
  if (numero.find_first_of(".e") == std::string_view::npos) saida += ".0";
}

// Appends one value to `saida`, calling itself for array items and object members, so the
// recursion goes as deep as the tree.
void escrever(std::string& saida, const ordered_json& valor) {
  switch (valor.type()) {
    case ordered_json::value_t::null:
    case ordered_json::value_t::discarded: saida += "null"; break;
    case ordered_json::value_t::boolean: saida += valor.get<bool>() ? "true" : "false"; break;
    // Unsigned and signed integers are read through their own types: a count above the signed
    // 64-bit maximum would turn negative if read as `int64_t`.
    case ordered_json::value_t::number_unsigned:
      saida += std::to_string(valor.get<std::uint64_t>());
      break;
    case ordered_json::value_t::number_integer:
      saida += std::to_string(valor.get<std::int64_t>());
      break;
    case ordered_json::value_t::number_float: escrever_real(saida, valor.get<double>()); break;
    case ordered_json::value_t::string:
      escrever_texto(saida, valor.get_ref<const std::string&>());
      break;
    // JSON has no binary type, so such a value is written as null and its bytes are dropped.
    case ordered_json::value_t::binary: saida += "null"; break;
    case ordered_json::value_t::array: {
      saida.push_back('[');
      bool primeiro = true;
      for (const auto& item : valor) {
        // The comma goes before each item but the first, so an empty array is "[]" and no comma
        // trails.
        if (!primeiro) saida.push_back(',');
        primeiro = false;
        escrever(saida, item);
      }
      saida.push_back(']');
      break;
    }
    case ordered_json::value_t::object: {
      saida.push_back('{');
      bool primeiro = true;
      for (const auto& [chave, item] : valor.items()) {
        if (!primeiro) saida.push_back(',');
        primeiro = false;
        // Keys go through the same escaping as string values.
        escrever_texto(saida, chave);
        saida.push_back(':');
        escrever(saida, item);
      }
      saida.push_back('}');
      break;
    }
  }
}

}  // namespace

std::string serializar(const ordered_json& valor) {
  std::string saida;
  saida.reserve(128);
  escrever(saida, valor);
  return saida;
}

}  // namespace tessel::formatos
