#include "formatos/texto/json.hpp"

#include <exception>

#include <nlohmann/json.hpp>

#include "formatos/texto/codificacao.hpp"

namespace tessel::formatos::texto {
namespace {

// A reader that keeps nothing: only the parser's verdict and its message are wanted, so a text
// of any size is read in constant memory (but for the nesting the parser tracks).
struct LeitorVazio final : nlohmann::json_sax<nlohmann::json> {
  std::string erro;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    erro = ex.what();
    return false;
  }
};

// The reader's message without the library's own tag ("[json.exception.parse_error.101] ").
std::string sem_etiqueta(std::string m) {
  if (m.starts_with("[json.exception.")) {
    const auto fim = m.find("] ");
    if (fim != std::string::npos) m.erase(0, fim + 2);
  }
  return m;
}

}  // namespace

std::optional<std::string> erro_json(const Pedacos& texto) {
  LeitorVazio leitor;
  bool ok = false;
  try {
    if (texto.pedacos().size() <= 1) {
      // One range (the usual case) is read through plain pointers: the fastest input it takes.
      const Bytes b = texto.vazio() ? Bytes() : texto.pedacos().front();
      const char* inicio = reinterpret_cast<const char*>(b.data());
      ok = nlohmann::json::sax_parse(inicio, inicio + b.size(), &leitor);
    } else {
      ok = nlohmann::json::sax_parse(texto.begin(), texto.end(), &leitor);
    }
  } catch (const std::exception& e) {
    return sem_etiqueta(e.what());
  }
  if (ok) return std::nullopt;
  return sem_etiqueta(leitor.erro.empty() ? std::string("parse error") : leitor.erro);
}

FechoJson fechar_json(Bytes t) {
  FechoJson r;
  if (!erro_json({t})) return r;

  // One pass. A save point is set after every complete token; between two save points only
  // brackets are opened (a closing bracket sets one), so the stack as it was at the last save
  // point is the first `profundidade_salva` entries of the stack.
  std::vector<std::uint8_t> pilha;
  bool em_texto = false, escape = false;
  std::size_t abertura = 0;  // where the string being read opened
  bool salvo = false;
  std::size_t corte = 0, profundidade_salva = 0;
  bool corte_apos_texto = false;  // the save point is just after a string
  std::size_t abertura_salva = 0;
  const auto salvar = [&](std::size_t pos, bool apos_texto) {
    salvo = true;
    corte = pos;
    profundidade_salva = pilha.size();
    corte_apos_texto = apos_texto;
    abertura_salva = abertura;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::uint8_t c = t[i];
    if (em_texto) {
      if (escape) {
        escape = false;
      } else if (c == '\\') {
        escape = true;
      } else if (c == '"') {
        em_texto = false;
        salvar(i + 1, true);
      }
      continue;
    }
    if (c == '"') {
      em_texto = true;
      abertura = i;
    } else if (c == '[' || c == '{') {
      pilha.push_back(c);
    } else if (c == ']' || c == '}') {
      if (!pilha.empty()) pilha.pop_back();
      salvar(i + 1, false);
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.') {
      salvar(i + 1, false);
    }
  }
  if (pilha.empty() && !em_texto) return r;  // balanced: its errors are not a cut

  if (!salvo) {
    corte = 0;
    profundidade_salva = 0;
  }
  pilha.resize(profundidade_salva);
  // A key whose value was cut off goes with the comma before it. The string's own opening quote
  // is known from the scan, so escaped quotes inside it do not mislead.
  if (!pilha.empty() && pilha.back() == '{' && corte_apos_texto) {
    std::size_t antes = sem_espacos_no_fim(t.first(abertura_salva));
    if (antes > 0 && (t[antes - 1] == ',' || t[antes - 1] == '{')) {
      while (antes > 0 && t[antes - 1] == ',') --antes;
      corte = antes;
    }
  }
  for (auto it = pilha.rbegin(); it != pilha.rend(); ++it)
    r.fecho.push_back(*it == '{' ? '}' : ']');

  if (erro_json({t.first(corte), Bytes(r.fecho)})) {
    r = FechoJson{FechoJson::Resultado::Erros, 0, {}};
    return r;
  }
  r.resultado = FechoJson::Resultado::Fechado;
  r.corte = corte;
  return r;
}

}  // namespace tessel::formatos::texto
