#include "formatos/pdf/lexico.hpp"

#include <algorithm>

namespace tessel::formatos::pdf {

bool e_espaco(std::uint8_t b) {
  return b == 0x00 || b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D || b == 0x20;
}

bool e_delimitador(std::uint8_t b) {
  switch (b) {
    case '%':
    case '(':
    case ')':
    case '/':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}': return true;
    default: return e_espaco(b);
  }
}

std::uint64_t pular_espacos(Bytes d, std::uint64_t pos) {
  const std::uint64_t n = d.size();
  while (pos < n) {
    if (e_espaco(d[pos])) {
      ++pos;
    } else if (d[pos] == '%') {
      while (pos < n && d[pos] != '\r' && d[pos] != '\n') ++pos;
    } else {
      break;
    }
  }
  return pos < n ? pos : n;
}

std::uint64_t fim_do_token(Bytes d, std::uint64_t pos) {
  while (pos < d.size() && !e_delimitador(d[pos])) ++pos;
  return pos < d.size() ? pos : d.size();
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> ler_decimal(Bytes d, std::uint64_t pos) {
  std::uint64_t fim = pos;
  std::uint64_t valor = 0;
  while (fim < d.size() && e_digito(d[fim])) {
    if (fim - pos == 19) return std::nullopt;  // 20 digits or more: not a number
    valor = valor * 10 + (d[fim] - '0');       // 19 digits always fit in 64 bits
    ++fim;
  }
  if (fim == pos) return std::nullopt;
  return std::pair{valor, fim};
}

std::optional<std::uint64_t> inteiro_puro(Bytes d) {
  const auto v = ler_decimal(d, 0);
  if (!v || v->second != d.size()) return std::nullopt;
  return v->first;
}

namespace {

// "N ws G ws? R" from `pos`: (N, G, position of R).
struct Referencia {
  std::uint64_t num, geracao, pos_r;
};
std::optional<Referencia> ler_tripla(Bytes d, std::uint64_t pos) {
  const auto num = ler_decimal(d, pos);
  if (!num) return std::nullopt;
  const std::uint64_t p = pular_espacos(d, num->second);
  if (p == num->second) return std::nullopt;
  const auto ger = ler_decimal(d, p);
  if (!ger) return std::nullopt;
  const std::uint64_t r = pular_espacos(d, ger->second);
  if (r >= d.size() || d[r] != 'R') return std::nullopt;
  return Referencia{num->first, ger->first, r};
}

bool comeca(Bytes d, std::uint64_t pos, std::string_view s) {
  return comeca_com(d, pos, bytes_de_texto(s));
}

// One value that is not an array or a dictionary: its end, or nothing.
std::optional<std::uint64_t> pular_atomo(Bytes d, std::uint64_t pos) {
  const std::uint64_t n = d.size();
  const std::uint8_t c = d[pos];
  switch (c) {
    case '(': {
      std::uint64_t nivel = 0;
      for (std::uint64_t p = pos; p < n; ++p) {
        if (d[p] == '\\') {
          ++p;
        } else if (d[p] == '(') {
          ++nivel;
        } else if (d[p] == ')' && --nivel == 0) {
          return p + 1;
        }
      }
      return std::nullopt;
    }
    case ')':
    case '>':
    case ']':
    case '{':
    case '}': return std::nullopt;
    case '+':
    case '-':
    case '.':
    case '/': return fim_do_token(d, pos + 1);
    case '<': {
      const auto fim = buscar(d, bytes_de_texto(">"), pos + 1);
      if (!fim) return std::nullopt;
      return *fim + 1;
    }
    default: break;
  }
  if (e_digito(c)) {
    if (!ler_decimal(d, pos)) return std::nullopt;
    if (const auto ref = ler_tripla(d, pos)) {
      const std::uint64_t depois = ref->pos_r + 1;
      if (depois == n || e_delimitador(d[depois])) return depois;
    }
    return fim_do_token(d, pos);
  }
  const std::uint64_t fim = fim_do_token(d, pos);
  if (fim == pos) return std::nullopt;
  return fim;
}

}  // namespace

std::optional<std::pair<std::uint64_t, std::uint64_t>> ler_referencia(Bytes d) {
  const auto ref = ler_tripla(d, 0);
  if (!ref || ref->num > MAIOR_NUMERO_OBJETO) return std::nullopt;
  return std::pair{ref->num, ref->geracao};
}

std::optional<std::uint64_t> pular_valor(Bytes d, std::uint64_t pos) {
  const std::uint64_t n = d.size();
  std::vector<std::uint8_t> abertos;  // '[' or '<' for each open array or dictionary
  std::uint64_t p = pos;
  while (true) {
    if (!abertos.empty()) {
      p = pular_espacos(d, p);
      if (abertos.back() == '[') {
        if (p >= n) return std::nullopt;
        if (d[p] == ']') {
          abertos.pop_back();
          ++p;
          if (abertos.empty()) return p;
          continue;
        }
      } else {
        if (n - p < 2) return std::nullopt;
        if (comeca(d, p, ">>")) {
          abertos.pop_back();
          p += 2;
          if (abertos.empty()) return p;
          continue;
        }
      }
    }
    if (p >= n) return std::nullopt;
    if (abertos.size() == PROFUNDIDADE_MAXIMA && (d[p] == '[' || comeca(d, p, "<<"))) {
      return std::nullopt;
    }
    if (d[p] == '[') {
      abertos.push_back('[');
      ++p;
      continue;
    }
    if (comeca(d, p, "<<")) {
      abertos.push_back('<');
      p += 2;
      continue;
    }
    const auto fim = pular_atomo(d, p);
    if (!fim || *fim <= p) return std::nullopt;
    p = *fim;
    if (abertos.empty()) return p;
  }
}

std::optional<std::uint64_t> pular_dicionario(Bytes d, std::uint64_t pos) {
  if (!comeca(d, pos, "<<")) return std::nullopt;
  return pular_valor(d, pos);
}

std::optional<DicionarioPdf> ler_dicionario(Bytes d, std::uint64_t pos) {
  if (!comeca(d, pos, "<<")) return std::nullopt;
  const std::uint64_t n = d.size();
  DicionarioPdf dic;
  dic.inicio = pos;
  std::uint64_t p = pular_espacos(d, pos + 2);
  while (true) {
    if (n - p < 2) return std::nullopt;
    if (comeca(d, p, ">>")) {
      dic.termino = p + 2;
      return dic;
    }
    if (d[p] == '/') {
      const std::uint64_t fim_chave = fim_do_token(d, p + 1);
      const Bytes chave = d.subspan(p + 1, fim_chave - p - 1);
      const std::uint64_t v = pular_espacos(d, fim_chave);
      if (comeca(d, v, ">>")) {
        dic.entradas.push_back({chave, p, v, v});
        dic.termino = v + 2;
        return dic;
      }
      const auto fim = pular_valor(d, v);
      if (!fim) return std::nullopt;
      dic.entradas.push_back({chave, p, v, *fim});
      p = pular_espacos(d, *fim);
    } else {
      const auto fim = pular_valor(d, p);
      if (!fim || *fim <= p) return std::nullopt;
      p = pular_espacos(d, *fim);
    }
  }
}

std::optional<DicionarioPdf> ler_dicionario_ate(Bytes d, std::uint64_t pos, std::uint64_t limite,
                                                std::uint64_t& folga) {
  limite = std::min<std::uint64_t>(limite, d.size());
  if (auto dic = ler_dicionario(d.first(limite), pos)) return dic;
  if (folga == 0 || limite == d.size()) return std::nullopt;
  const std::uint64_t janela = std::min<std::uint64_t>(d.size() - limite, folga);
  auto dic = ler_dicionario(d.first(limite + janela), pos);
  folga -= dic ? dic->termino - std::min(dic->termino, limite) : janela;
  return dic;
}

namespace {

// A value that is not a bare keyword other than PDF's own (a number, a name, a string, an array,
// a dictionary, a reference, true, false or null).
bool e_valor_pdf(Bytes v) {
  const std::uint8_t c = v[0];
  if (e_digito(c) || c == '/' || c == '(' || c == '<' || c == '[' || c == '+' || c == '-' ||
      c == '.') {
    return true;
  }
  const std::string_view t(reinterpret_cast<const char*>(v.data()), v.size());
  return t == "true" || t == "false" || t == "null";
}

bool chave_e(Bytes chave, std::string_view nome) {
  return chave.size() == nome.size() + 1 && como_texto(chave.subspan(1)) == nome;
}

// The keys of a /Resources dictionary, which no page, page tree node or form holds at its own
// level.
bool chave_de_recursos(Bytes chave) {
  for (const std::string_view nome : {"Font", "XObject", "ExtGState", "ColorSpace", "Pattern",
                                      "Shading", "ProcSet", "Properties"}) {
    if (chave_e(chave, nome)) return true;
  }
  return false;
}

// Whether the entries are those of a page, a page tree node or a form: the dictionaries that
// draw with a /Resources dictionary. A page that lost its /Type is still known by a media box or
// by content given as a reference or an array (an annotation's /Contents is a string).
bool desenha_com_recursos(const std::vector<std::pair<Bytes, Bytes>>& entradas) {
  for (const auto& [chave, valor] : entradas) {
    const std::string_view v = como_texto(valor);
    if ((chave_e(chave, "Type") && (v == "/Page" || v == "/Pages")) ||
        (chave_e(chave, "Subtype") && v == "/Form") || chave_e(chave, "MediaBox") ||
        (chave_e(chave, "Contents") && !v.empty() && (e_digito(v[0]) || v[0] == '['))) {
      return true;
    }
  }
  return false;
}

// The rescued entries written as a dictionary. Damage in a nested /Resources dictionary (its `>>`
// hit, say) makes its keys read as the page's own, where no reader looks for them; they are put
// back in a /Resources of their own, so the page still finds its fonts.
std::vector<std::uint8_t> escrever_resgate(const std::vector<std::pair<Bytes, Bytes>>& entradas) {
  std::vector<std::uint8_t> texto{'<', '<'};
  const auto anexar = [&](Bytes b) {
    texto.push_back(' ');
    texto.insert(texto.end(), b.begin(), b.end());
  };
  const bool tem_recursos =
      std::ranges::any_of(entradas, [](const auto& e) { return chave_e(e.first, "Resources"); });
  const bool reagrupar = !tem_recursos && desenha_com_recursos(entradas) &&
                         std::ranges::any_of(entradas, [](const auto& e) {
                           return chave_de_recursos(e.first) && !e.second.empty();
                         });
  for (const auto& [chave, valor] : entradas) {
    if (reagrupar && chave_de_recursos(chave)) continue;
    anexar(chave);
    if (!valor.empty()) anexar(valor);
  }
  if (reagrupar) {
    anexar(bytes_de_texto("/Resources <<"));
    for (const auto& [chave, valor] : entradas) {
      if (!chave_de_recursos(chave) || valor.empty()) continue;
      anexar(chave);
      anexar(valor);
    }
    anexar(bytes_de_texto(">>"));
  }
  anexar(bytes_de_texto(">>"));
  return texto;
}

}  // namespace

std::optional<Resgate> resgatar_dicionario(Bytes d, std::uint64_t pos) {
  if (!comeca(d, pos, "<<")) return std::nullopt;
  const std::uint64_t n = d.size();
  constexpr std::uint64_t FALHAS_RESGATE = 16;
  Resgate r;
  std::vector<std::pair<Bytes, Bytes>> entradas;  // key with its `/`, value (empty when none)
  std::uint64_t falhas = 0;
  // Past damage, reading starts again at the next key: a `/` after white space or a delimiter.
  const auto proxima_chave = [&](std::uint64_t desde) {
    for (std::uint64_t q = desde; q < n; ++q) {
      if (d[q] == '/' && q > 0 && e_delimitador(d[q - 1])) return q;
      if (comeca(d, q, ">>")) return q;
    }
    return n;
  };
  std::uint64_t p = pular_espacos(d, pos + 2);
  while (n - p >= 2) {
    if (comeca(d, p, ">>")) {
      r.termino = p + 2;
      break;
    }
    if (d[p] != '/') {
      const auto fim = pular_valor(d, p);
      if (fim && *fim > p) {
        p = pular_espacos(d, *fim);
        continue;
      }
      r.danificado = true;
      if (++falhas == FALHAS_RESGATE) break;
      p = proxima_chave(p + 1);
      continue;
    }
    const std::uint64_t chave_fim = fim_do_token(d, p + 1);
    const std::uint64_t v = pular_espacos(d, chave_fim);
    if (comeca(d, v, ">>")) {
      entradas.emplace_back(d.subspan(p, chave_fim - p), Bytes{});
      p = v;
      continue;
    }
    auto fim = pular_valor(d, v);
    // Only a value of PDF's own: damage leaves bare tokens that no reader takes.
    if (fim && *fim > v && !e_valor_pdf(d.subspan(v, *fim - v))) fim.reset();
    if (!fim || *fim <= v) {
      // A value that does not close may have been read to the end of the range: after a few,
      // the rest is not worth reading again and again.
      r.danificado = true;
      if (++falhas == FALHAS_RESGATE) break;
      p = proxima_chave(v + 1);
      continue;
    }
    entradas.emplace_back(d.subspan(p, chave_fim - p), d.subspan(v, *fim - v));
    p = pular_espacos(d, *fim);
  }
  if (!r.termino) r.danificado = true;
  if (entradas.empty()) return std::nullopt;
  r.texto = escrever_resgate(entradas);
  return r;
}

std::optional<DicionarioPdf> ler_dicionario_do_texto(Bytes d) {
  return ler_dicionario(d, pular_espacos(d, 0));
}

const EntradaDicionario* entrada_da_chave(const DicionarioPdf& dic, std::string_view chave) {
  for (auto it = dic.entradas.rbegin(); it != dic.entradas.rend(); ++it) {
    if (como_texto(it->chave) == chave) return &*it;
  }
  return nullptr;
}

std::optional<Bytes> valor_da_chave(const DicionarioPdf& dic, Bytes d, std::string_view chave) {
  const auto* e = entrada_da_chave(dic, chave);
  if (!e) return std::nullopt;
  return d.subspan(e->valor_inicio, e->valor_fim - e->valor_inicio);
}

std::optional<std::uint64_t> inteiro_da_chave(const DicionarioPdf& dic, Bytes d,
                                              std::string_view chave) {
  const auto valor = valor_da_chave(dic, d, chave);
  if (!valor) return std::nullopt;
  return inteiro_puro(*valor);
}

std::vector<std::uint64_t> ler_inteiros(Bytes d) {
  std::vector<std::uint64_t> numeros;
  std::uint64_t p = 0;
  while (p < d.size()) {
    if (!e_digito(d[p])) {
      ++p;
      continue;
    }
    std::uint64_t fim = p;
    while (fim < d.size() && e_digito(d[fim])) ++fim;
    // A run too long for a number is read again one byte later, until 19 digits are left:
    // the same as taking its last 19 digits at once.
    const std::uint64_t inicio = fim - p > 19 ? fim - 19 : p;
    numeros.push_back(ler_decimal(d, inicio)->first);
    p = fim;
  }
  return numeros;
}

std::optional<std::uint64_t> achar_inicio_objeto(Bytes d, std::uint64_t pos_obj) {
  const std::uint64_t n = d.size();
  if (!cabe(pos_obj, 3, n)) return std::nullopt;
  if (pos_obj + 3 < n && !e_delimitador(d[pos_obj + 3])) return std::nullopt;
  std::uint64_t i = pos_obj;
  const auto espacos_atras = [&] {
    const std::uint64_t antes = i;
    while (i > 0 && e_espaco(d[i - 1])) --i;
    return i < antes;
  };
  const auto digitos_atras = [&] {
    const std::uint64_t antes = i;
    while (i > 0 && e_digito(d[i - 1]) && antes - i < 13) --i;
    return antes > i && antes - i <= 12;
  };
  if (!espacos_atras() || !digitos_atras()) return std::nullopt;
  if (!espacos_atras() || !digitos_atras()) return std::nullopt;
  if (i > 0 && !e_delimitador(d[i - 1])) return std::nullopt;
  return i;
}

}  // namespace tessel::formatos::pdf
