#include "formatos/texto/json.hpp"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "formatos/texto/codificacao.hpp"

namespace tessel::formatos::texto {
namespace {

// A reader that keeps nothing: only the parser's verdict and its message are wanted, so a text
// of any size is read in constant memory (but for the nesting the parser tracks).
struct LeitorVazio final : nlohmann::json_sax<nlohmann::json> {
  std::string erro;
  std::size_t posicao = 0;  // characters read when it failed, the failing one (or the end) included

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
  bool parse_error(std::size_t p, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    erro = ex.what();
    posicao = p;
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

// Line and column of the character at `posicao` (counted from 1; one past the end for the end
// itself), as the reader counts them: a line feed starts a new line at column 0.
FalhaLeitura falha_em(const Pedacos& texto, std::size_t posicao, std::string mensagem) {
  FalhaLeitura f{std::move(mensagem), 1, 0};
  std::size_t restantes = posicao;
  for (Bytes b : texto.pedacos()) {
    const std::size_t n = std::min(restantes, b.size());
    for (std::size_t i = 0; i < n; ++i) {
      ++f.coluna;
      if (b[i] == '\n') {
        ++f.linha;
        f.coluna = 0;
      }
    }
    restantes -= n;
    if (restantes == 0) break;
  }
  f.coluna += restantes;  // the end, read as one more character
  return f;
}

}  // namespace

std::optional<FalhaLeitura> erro_json(const Pedacos& texto) {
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
  } catch (const nlohmann::json::parse_error& e) {
    return falha_em(texto, e.byte, sem_etiqueta(e.what()));
  } catch (const std::exception& e) {
    return falha_em(texto, static_cast<std::size_t>(texto.tamanho()), sem_etiqueta(e.what()));
  }
  if (ok) return std::nullopt;
  return falha_em(texto, leitor.posicao,
                  sem_etiqueta(leitor.erro.empty() ? std::string("parse error") : leitor.erro));
}

std::optional<LinhasJson> ler_json_linhas(const Pedacos& texto) {
  LinhasJson r;
  std::uint64_t numero = 0, numero_da_ultima = 0, lidas = 0, cheias = 0;
  std::size_t pos = 0, inicio = 0;
  Pedacos linha;
  bool em_branco = true;
  const auto fim_de_linha = [&] {
    ++numero;
    if (!em_branco) {
      ++cheias;
      numero_da_ultima = numero;
      r.inicio_da_ultima = inicio;
      r.falha_na_ultima = false;
      if (auto f = erro_json(linha)) {
        if (!r.falha) {
          f->linha = numero;
          r.falha = std::move(f);
        }
        r.falha_na_ultima = true;
      } else {
        ++lidas;
      }
    }
    linha = Pedacos{};
    em_branco = true;
  };
  for (Bytes b : texto.pedacos()) {
    std::size_t de = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const std::uint8_t c = b[i];
      if (c == '\n') {
        linha.anexar(b.subspan(de, i - de));
        fim_de_linha();
        de = i + 1;
        inicio = pos + i + 1;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        em_branco = false;
      }
    }
    linha.anexar(b.subspan(de));
    pos += b.size();
  }
  if (!linha.vazio()) fim_de_linha();
  if (lidas < 2 || 2 * lidas <= cheias) return std::nullopt;
  // Only the first failure is named, and a failure in the last line is one only when it is the
  // first (the last line may be closed on its own).
  if (r.falha_na_ultima && r.falha->linha != numero_da_ultima) r.falha_na_ultima = false;
  return r;
}

namespace {

bool hexadecimal(std::uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Where a string cut short can be closed: before an escape that the cut left unfinished (a lone
// backslash, or a "\\u" escape with fewer than four hexadecimal digits) and before a character cut
// short.
std::size_t fim_do_texto_aberto(Bytes t, std::size_t abertura) {
  std::size_t fim = t.size();
  fim -= sequencia_cortada_no_fim(t.subspan(abertura + 1));
  // The last backslash that starts an escape: count the backslashes in a row before the end.
  std::size_t k = fim;
  while (k > abertura + 1 && hexadecimal(t[k - 1]) && fim - k < 4) --k;
  const std::size_t digitos = fim - k;
  if (k >= abertura + 3 && t[k - 1] == 'u' && digitos < 4) {
    std::size_t barras = 0;
    for (std::size_t i = k - 1; i > abertura + 1 && t[i - 1] == '\\'; --i) ++barras;
    if (barras % 2 == 1) return k - 2;
  }
  std::size_t barras = 0;
  for (std::size_t i = fim; i > abertura + 1 && t[i - 1] == '\\'; --i) ++barras;
  return fim - barras % 2;
}

std::vector<std::uint8_t> fechos(const std::vector<std::uint8_t>& pilha) {
  std::vector<std::uint8_t> f;
  for (auto it = pilha.rbegin(); it != pilha.rend(); ++it) f.push_back(*it == '{' ? '}' : ']');
  return f;
}

bool le_com(Bytes texto, std::size_t corte, const std::vector<std::uint8_t>& fecho) {
  return !erro_json({texto.first(corte), Bytes(fecho)});
}

}  // namespace

FechoJson fechar_json(Bytes t) {
  FechoJson r;
  if (!erro_json({t})) return r;

  // One pass. A save point is set after every complete token; between two save points only
  // brackets are opened (a closing bracket sets one), so the stack as it was at the last save
  // point is the first `profundidade_salva` entries of the stack.
  std::vector<std::uint8_t> pilha;
  bool em_texto = false, escape = false;
  std::size_t abertura = 0;   // where the string being read opened
  bool e_chave = false;       // that string is a key of an object
  std::uint8_t anterior = 0;  // the last byte outside strings that is not white space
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
        anterior = c;
        salvar(i + 1, true);
      }
      continue;
    }
    if (c == '"') {
      em_texto = true;
      abertura = i;
      e_chave = !pilha.empty() && pilha.back() == '{' && (anterior == '{' || anterior == ',');
    } else if (c == '[' || c == '{') {
      pilha.push_back(c);
    } else if (c == ']' || c == '}') {
      if (!pilha.empty()) pilha.pop_back();
      salvar(i + 1, false);
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.') {
      salvar(i + 1, false);
    }
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') anterior = c;
  }
  if (pilha.empty() && !em_texto) return r;  // balanced: its errors are not a cut

  // A string value cut short keeps what it holds: it is closed where the text stops.
  if (em_texto && !e_chave) {
    const std::size_t fim = fim_do_texto_aberto(t, abertura);
    std::vector<std::uint8_t> fecho{'"'};
    const std::vector<std::uint8_t> resto = fechos(pilha);
    fecho.insert(fecho.end(), resto.begin(), resto.end());
    if (le_com(t, fim, fecho))
      return FechoJson{FechoJson::Resultado::Fechado, fim, std::move(fecho)};
  }

  if (!salvo) return FechoJson{FechoJson::Resultado::Vazio, 0, {}};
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
  r.fecho = fechos(pilha);
  if (!le_com(t, corte, r.fecho)) return FechoJson{FechoJson::Resultado::Erros, 0, {}};
  r.resultado = FechoJson::Resultado::Fechado;
  r.corte = corte;
  return r;
}

}  // namespace tessel::formatos::texto
