// The Java side of the JNI bridge test: static methods the library calls, and native methods
// the library exports under their JNI names.
package org.velunor.test;

public final class BridgeHost {
    private static final StringBuilder calls = new StringBuilder();
    private static String kept = "";

    public static void ping() { calls.append("ping;"); }

    public static boolean isReady() { calls.append("isReady;"); return true; }

    public static boolean isBusy() { return false; }

    public static String capturePath() { return "/sdcard/Pictures/Velunor shot \u00e9 \ud83d\udc57.png"; }

    public static String nothing() { return null; }

    public static String empty() { return ""; }

    public static void keep(String text) { kept = text; calls.append("keep;"); }

    public static String kept() { return kept; }

    // The code points Java holds for the kept text, e.g. "61 0 fffd", so the test sees exactly
    // what crossed.
    public static String keptCodePoints() {
        StringBuilder points = new StringBuilder();
        kept.codePoints().forEach(point -> points.append(Integer.toHexString(point)).append(' '));
        return points.toString().trim();
    }

    public static void showRect(int x, int y, int width, int height) {
        calls.append("showRect:" + x + "," + y + "," + width + "," + height + ";");
    }

    public static void record(String what) { calls.append(what).append(';'); }

    public static void fail() { throw new IllegalStateException("no ad network"); }

    public static boolean failWithAnswer() { throw new IllegalStateException("no ad network"); }

    public void instancePing() { calls.append("instancePing;"); }

    public static String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }

    public static void loadLibrary(String path) { System.load(path); }

    private static native String echoThroughLibrary(String text);

    private static native float[] sizeFromLibrary();

    public static void askLibraryToEcho(String text) { kept = echoThroughLibrary(text); }

    public static String askLibraryForSize() {
        float[] size = sizeFromLibrary();
        return size.length + ":" + size[0] + "x" + size[1];
    }
}
