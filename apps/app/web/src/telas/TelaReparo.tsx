import type { Estado } from "../estado/estado";

export function TelaReparo(_: { estado: Estado }) {
  return <section class="tela" />;
}
