// The host activity as the library test's JVM sees it: loads libvelunor.so the way the Android
// app does, answers the game's host calls with values unlike the game's defaults, and keeps
// every call with its arguments.
package org.velunor;

public final class AppActivity {
    static {
        System.loadLibrary("velunor");
    }

    private static final StringBuilder calls = new StringBuilder();

    private static synchronized void record(String call) { calls.append(call).append(';'); }

    public static synchronized String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }

    public static void share() { record("share"); }

    public static void comment() { record("comment"); }

    public static boolean checkCanSaveImg() { record("checkCanSaveImg"); return false; }

    public static String getCaptureImgPath() {
        record("getCaptureImgPath");
        return "/sdcard/Pictures/Velunor \u670d\u88c5 1.jpg";
    }

    public static void flushCameraEnviroment(String path) { record("flushCameraEnviroment:" + path); }

    public static void sendEmail(String path) { record("sendEmail:" + path); }

    public static void showParentsMail() { record("showParentsMail"); }

    public static void ExitGame() { record("ExitGame"); }

    public static void showAndordTestLog(String text) { record("showAndordTestLog:" + text); }

    public static void showBannerAD() { record("showBannerAD"); }

    public static void hideBannerAD() { record("hideBannerAD"); }

    public static void showInterstitialAd() { record("showInterstitialAd"); }

    public static boolean hasNaiveAd() { record("hasNaiveAd"); return false; }

    public static void showNativeAd(int x, int y, int width, int height) {
        record("showNativeAd:" + x + "," + y + "," + width + "," + height);
    }

    public static void hideNativeAd() { record("hideNativeAd"); }

    public static boolean hasVideoAd() { record("hasVideoAd"); return true; }

    public static void playVideo(String key) { record("playVideo:" + key); }

    // The library's entry points, by JNI name.
    static native void watchVideoComplete(int result, String key);

    static native float[] getContentDesignSize();

    // The ad network reports the end of a video on a thread of its own.
    public static void reportVideoFromHostThread(int result, String key) throws InterruptedException {
        Thread network = new Thread(() -> watchVideoComplete(result, key), "ad-network");
        network.start();
        network.join();
    }

    // "width x height" as a thread of the host reads it, "null" when the library gave no array.
    public static String designSizeFromHostThread() throws InterruptedException {
        String[] answer = new String[1];
        Thread layout = new Thread(() -> {
            float[] size = getContentDesignSize();
            answer[0] = size == null ? "null" : size.length + ":" + size[0] + "x" + size[1];
        }, "layout");
        layout.start();
        layout.join();
        return answer[0];
    }
}
