// The WebAssembly module as em++ builds it from web/binding/.
export interface StrangwerkModul {
  beispielBericht(): { size(): number; get(i: number): string; delete(): void };
}

declare function ladeStrangwerk(optionen?: object): Promise<StrangwerkModul>;
export default ladeStrangwerk;
