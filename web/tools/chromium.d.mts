export declare const chromiumPfad: string;
export declare const chromiumFlags: string[];
